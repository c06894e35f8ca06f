#pragma once

#include "com/Automation.h"

// Error information beside a failed call through an interface's own slots: the object
// leaves an error object for the calling thread that describes the failure, and says
// through ISupportErrorInfo which of its interfaces do so.
//
// The thread's error object is held once per process, whichever module sets or takes it:
// the functions below live in the kv_errorinfo shared library (link it to call them), as
// does the error object CreateErrorInfo makes, so a component file that is unloaded
// leaves no error object behind whose code went with it.
namespace kv::com {

class IErrorInfo : public IUnknown {
 public:
  // The identifier of the interface whose call failed.
  virtual HRESULT GetGUID(Guid* iid) = 0;
  // Each string is a new automation string the caller frees; none when it is empty.
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT GetHelpContext(DWORD* helpContext) = 0;

 protected:
  ~IErrorInfo() = default;
};

class ICreateErrorInfo : public IUnknown {
 public:
  virtual HRESULT SetGUID(REFIID iid) = 0;
  // Zero-terminated strings; none stands for the empty string.
  virtual HRESULT SetSource(const OLECHAR* source) = 0;
  virtual HRESULT SetDescription(const OLECHAR* description) = 0;
  virtual HRESULT SetHelpFile(const OLECHAR* helpFile) = 0;
  virtual HRESULT SetHelpContext(DWORD helpContext) = 0;

 protected:
  ~ICreateErrorInfo() = default;
};

class ISupportErrorInfo : public IUnknown {
 public:
  // S_OK when a failed call through `iid` leaves an error object, else S_FALSE.
  virtual HRESULT InterfaceSupportsErrorInfo(REFIID iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

inline constexpr IID IID_IErrorInfo = Guid::From("1CF2B120-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_ICreateErrorInfo = Guid::From("22F03340-547D-101B-8E65-08002B2BD119");
inline constexpr IID IID_ISupportErrorInfo = Guid::From("DF0B3D60-548F-101B-8E65-08002B2BD119");

// C linkage, so that a client written in C (com/ComC.h) calls the same functions.
extern "C" {
// A new, empty error object that answers ICreateErrorInfo and IErrorInfo.
__attribute__((visibility("default"))) HRESULT CreateErrorInfo(ICreateErrorInfo** info);
// Makes `info` the calling thread's error object (none: clears it), releasing the one before.
__attribute__((visibility("default"))) HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Takes the calling thread's error object out of its slot and hands over its reference:
// S_OK with it, or S_FALSE and none when the thread has none.
__attribute__((visibility("default"))) HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);
}

}  // namespace kv::com
