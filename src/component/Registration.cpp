/*
 * Writes and removes the entries under the classes root that make this module's type library,
 * interfaces and served classes reachable through COM, all through a RegistryStore. RegisterServer
 * writes the type library key under its version and each library interface, all with one
 * proxy/stub class and a link back to the library. It also writes each class marked served with
 * its in-process server path and ProgID, plus the control keys for controls. UnregisterServer
 * deletes those keys and then any parent keys left empty.
 */
#include "component/Registration.h"

#include "com/OleControl.h"

namespace kv::component {

using namespace com;
namespace reg = host::reg;

namespace {

constexpr std::string_view kAutomationMarshaller = "{00020424-0000-0000-C000-000000000046}";

std::string Version(const LibraryDesc& lib) {
  // The library version as major.minor: 1 and 0 give "1.0". Registration and removal both build
  // the type library key with it.
  return std::to_string(lib.major) + "." + std::to_string(lib.minor);
}

std::vector<const InterfaceDesc*> RegisteredInterfaces(const LibraryDesc& lib) {
  return lib.Interfaces();
}

std::vector<const CoClassDesc*> ServedClasses(const LibraryDesc& lib) {
  std::vector<const CoClassDesc*> out;
  for (const CoClassDesc* c : lib.Classes())
    if (c->served) out.push_back(c);
  return out;
}

// Collects failures instead of stopping, so every key is still attempted and a single error yields
// SELFREG_E_CLASS.
class Writer {
 public:
  explicit Writer(RegistryStore& store) : store_(store) {}
  void Text(const std::string& key, std::string_view name, std::string_view value) {
    Check(store_.SetString(reg::ClassesRoot, key, name, value));
  }
  void Key(const std::string& key) { Check(store_.CreateKey(reg::ClassesRoot, key)); }
  bool Ok() const { return ok_; }

 private:
  void Check(int32_t rc) {
    // Once false, ok_ stays false for the rest of the registration.
    if (rc != reg::Success) ok_ = false;
  }
  RegistryStore& store_;
  bool ok_ = true;
};

}  // namespace

std::string ProgId(const CoClassDesc& c) {
  // The library name, a dot and the class name: class "CheckCol" in a library named Lib gives
  // "Lib.CheckCol".
  return std::string(Library().name) + "." + std::string(c.name);
}

HRESULT RegisterServer(RegistryStore& store, std::string_view modulePath) {
  const LibraryDesc& lib = Library();
  const std::string libid = lib.libid.ToString();
  const std::string version = Version(lib);
  Writer w(store);

  const std::string libKey = "TypeLib\\" + libid + "\\" + version;
  w.Text(libKey, "", lib.helpString);
  w.Text(libKey + "\\FLAGS", "", std::to_string(lib.libFlags));
  w.Text(libKey + "\\HELPDIR", "", "");
  // The module path is registered for the library's registered LCID under win32.
  w.Text(libKey + "\\" + std::to_string(lib.registeredLcid) + "\\win32", "", modulePath);

  for (const InterfaceDesc* i : RegisteredInterfaces(lib)) {
    const std::string key = "Interface\\" + i->iid.ToString();
    w.Text(key, "", i->name);
    // Every interface gets the proxy/stub class in kAutomationMarshaller, under both the plain and
    // the 32-bit key names.
    w.Text(key + "\\ProxyStubClsid", "", kAutomationMarshaller);
    w.Text(key + "\\ProxyStubClsid32", "", kAutomationMarshaller);
    w.Text(key + "\\TypeLib", "", libid);
    w.Text(key + "\\TypeLib", "Version", version);
  }

  for (const CoClassDesc* c : ServedClasses(lib)) {
    const std::string progId = ProgId(*c);
    const std::string clsid = c->clsid.ToString();
    const std::string key = "CLSID\\" + clsid;
    w.Text(key, "", progId);
    w.Text(key + "\\InprocServer32", "", modulePath);
    // Every served class is registered as apartment-threaded.
    w.Text(key + "\\InprocServer32", "ThreadingModel", "Apartment");
    w.Text(key + "\\ProgID", "", progId);
    w.Text(key + "\\TypeLib", "", libid);
    w.Text(key + "\\Version", "", version);
    if (c->kind == ClassKind::Control) {
      // MiscStatus holds "0" as its default and these flags under aspect 1.
      constexpr DWORD misc = olemisc::RecomposeOnResize | olemisc::CantLinkInside |
                             olemisc::InsideOut | olemisc::ActivateWhenVisible |
                             olemisc::Alignable | olemisc::SimpleFrame |
                             olemisc::SetClientSiteFirst;
      w.Key(key + "\\Control");
      w.Text(key + "\\MiscStatus", "", "0");
      w.Text(key + "\\MiscStatus\\1", "", std::to_string(misc));
      // The toolbox entry is the module path and the class's toolboxBitmap value, separated by a
      // comma.
      w.Text(key + "\\ToolboxBitmap32", "",
             std::string(modulePath) + ", " + std::to_string(c->toolboxBitmap));
    }
    // The ProgID key points back to the CLSID, so a client can get from the name to the class.
    w.Text(progId, "", progId);
    w.Text(progId + "\\CLSID", "", clsid);
  }
  return w.Ok() ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterServer(RegistryStore& store) {
  const LibraryDesc& lib = Library();
  bool ok = true;
  const auto remove = [&](const std::string& key) {
    const int32_t rc = store.DeleteKeyTree(reg::ClassesRoot, key);
    // A key that is already gone counts as success, so unregistering twice, or after a partial
    // registration, still returns S_OK.
    if (rc != reg::Success && rc != reg::FileNotFound) ok = false;
  };
  for (const CoClassDesc* c : ServedClasses(lib)) {
    remove("CLSID\\" + c->clsid.ToString());
    remove(ProgId(*c));
  }
  for (const InterfaceDesc* i : RegisteredInterfaces(lib))
    remove("Interface\\" + i->iid.ToString());
  const std::string libKey = "TypeLib\\" + lib.libid.ToString();
  // Only this version's key is removed; keys for other versions of the library stay.
  remove(libKey + "\\" + Version(lib));
  // Keys registration created on the way go again once nothing is left in them.
  for (const std::string& parent :
       {libKey, std::string("TypeLib"), std::string("Interface"), std::string("CLSID")}) {
    // libKey is checked before TypeLib, so removing an emptied library key can leave TypeLib empty
    // in turn; a parent that cannot be enumerated is left alone.
    std::vector<std::string> keys;
    std::vector<RegistryStore::Value> values;
    if (store.EnumSubKeys(reg::ClassesRoot, parent, keys) == reg::Success && keys.empty() &&
        store.EnumValues(reg::ClassesRoot, parent, values) == reg::Success && values.empty())
      remove(parent);
  }
  return ok ? S_OK : SELFREG_E_CLASS;
}

}  // namespace kv::component
