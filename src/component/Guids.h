/*
 * Declares the component's fixed identifiers as compile-time constants parsed from their text form
 * by Guid::From. They are grouped by name: each control and collection has a class identifier, an
 * interface and an event interface, and each item has a class, an interface and a V0 entry. The
 * event identifiers are those the tables in EventTables use.
 */
#pragma once

#include "com/Guid.h"

// The component's identifiers, chosen once and never changed: a container finds the
// classes, interfaces and library by them from build to build.
namespace kv::component::guid {

using com::Guid;

// The library identifier is written into the IDL's library header by WriteIdl.
inline constexpr Guid Library = Guid::From("1791CB40-102D-46AD-A6DD-D622B8ABF0D1");

// The three CheckList identifiers pair with the class, the ICheckList interface and the
// __CheckList event table.
inline constexpr Guid CheckList = Guid::From("A5469D9B-FE88-4D87-AD12-983D7177E124");
inline constexpr Guid ICheckList = Guid::From("9DB9C878-6121-4145-84E0-CBC6D5CCB923");
inline constexpr Guid CheckListEvents = Guid::From("CBED7B20-48F6-45C6-84BE-28AC76F647F7");

inline constexpr Guid OptionList = Guid::From("F570553E-D1CC-45C8-B0BD-F6BE62532BC5");
inline constexpr Guid IOptionList = Guid::From("4DC28CB7-742E-4090-813B-2AF86E5C20BC");
inline constexpr Guid OptionListEvents = Guid::From("8F923D9B-864C-4A60-B320-FFBA0FA38C1E");

inline constexpr Guid CheckCol = Guid::From("18EFE1B4-3E96-4A80-A12B-073970363DD2");
inline constexpr Guid ICheckCol = Guid::From("65458ECB-7C91-47C1-A3D6-F4B4A54461F5");
inline constexpr Guid CheckColEvents = Guid::From("68E60531-9EA9-436B-AE08-CA76E3570763");

inline constexpr Guid OptionCol = Guid::From("F1BEAE23-76F8-4D6C-AEDC-792272E2DA34");
inline constexpr Guid IOptionCol = Guid::From("B5295A3C-AE86-401E-9B8B-DC2319001F3F");
inline constexpr Guid OptionColEvents = Guid::From("20F30CBC-9AA7-41B8-A6B8-3B08E51A591E");

// Each item has no event identifier, since ForwardEvents builds no forwarder for an item.
inline constexpr Guid CheckItem = Guid::From("CDB78551-1913-4D50-B00B-84AC595A1940");
inline constexpr Guid ICheckItem = Guid::From("D1E9A47C-20DF-4AEE-A019-6117B1EDCE18");
inline constexpr Guid CheckItemV0 = Guid::From("E693444D-03ED-4BF6-B350-6D187AF9EBD0");

inline constexpr Guid OptionItem = Guid::From("EAF990BA-20F8-4387-88AC-9112F82A6306");
inline constexpr Guid IOptionItem = Guid::From("BF30250E-2E12-4B15-8699-927B09D0D6DA");
inline constexpr Guid OptionItemV0 = Guid::From("E319807B-7BB6-4878-B72C-1728E943D612");

inline constexpr Guid pagCheck = Guid::From("465F16A1-E1AE-4168-A1FF-4CBD36256E8C");
inline constexpr Guid IpagCheck = Guid::From("CC31ECB6-0D19-4409-9EBD-1C9DBA3755F1");
inline constexpr Guid pagOption = Guid::From("E67340EE-03AD-40F4-953B-D8A3035C965F");
inline constexpr Guid IpagOption = Guid::From("4545413C-6D7C-4FB1-8E86-DA36605DD1BD");

// The enumerations each have a uuid of their own, which WriteEnum writes into the typedef.
inline constexpr Guid BorderStyleConstants = Guid::From("FEA3BE3C-D4F5-4DDC-A794-E69512CCB960");
inline constexpr Guid CheckFindConstants = Guid::From("7FCFE736-EC16-4D71-AEFA-C18B903BC7D6");
inline constexpr Guid OptionFindConstants = Guid::From("5A412EF2-D306-43AA-ACD7-6F1E0BC21723");

// The component's private interface through which its objects find each other's C++
// object (a property page finds the controls it edits). Never valid across modules.
inline constexpr Guid IObjectAccess = Guid::From("0128947C-BF71-484A-8275-35DBA68E1FC1");

}  // namespace kv::component::guid
