#pragma once

#include <map>
#include <string>

#include "com/ComObject.h"
#include "com/ComVariant.h"
#include "forms/EventLog.h"
#include "forms/TypeInfo.h"

namespace kv::forms {

// The container's handler of one control's events: advised on the control's event
// interface, it names each event and its arguments from the class's type information
// and logs "<control>.<event>(<param>=<value>, ...)". A by-reference argument is logged
// as the handler returns it to the control: unchanged, or the answer the container was
// told to give (Answer), which the control then reads back.
class EventSink : public com::ComObject<com::IDispatch> {
 public:
  static com::ComPtr<EventSink> Create(std::string control, std::shared_ptr<const ClassInfo> cls,
                                       EventLog& log);

  // From now on the handler of `event` sets its by-reference parameter `param` to `value`.
  void Answer(const std::string& event, const std::string& param, int16_t value);
  // The log is going: record nothing more.
  void Detach() { log_ = nullptr; }

  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT, com::LCID, com::ITypeInfo**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT GetIDsOfNames(const com::IID&, com::LPOLESTR*, com::UINT, com::LCID,
                             com::DISPID*) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT Invoke(com::DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

 private:
  EventSink(std::string control, std::shared_ptr<const ClassInfo> cls, EventLog& log)
      : control_(std::move(control)), class_(std::move(cls)), log_(&log) {}
  void* Find(const com::IID& iid) override;

  std::string control_;
  std::shared_ptr<const ClassInfo> class_;
  EventLog* log_;
  std::map<std::pair<std::string, std::string>, int16_t> answers_;  // (event, param) → value
};

}  // namespace kv::forms
