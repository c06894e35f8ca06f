/*
 * Logs the events a control raises. Invoke names the event and its parameters through the class
 * information, applies any answer set by Answer to a by-reference short, and adds one line to the
 * log until Detach.
 */
#include "forms/EventSink.h"

#include "forms/LateBound.h"

namespace kv::forms {

using namespace com;

ComPtr<EventSink> EventSink::Create(std::string control, std::shared_ptr<const ClassInfo> cls,
                                    EventLog& log) {
  auto* sink = new EventSink(std::move(control), std::move(cls), log);
  // Attach adopts the reference AddRef took.
  sink->AddRef();
  return ComPtr<EventSink>::Attach(sink);
}

void* EventSink::Find(const IID& iid) {
  return iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
}

void EventSink::Answer(const std::string& event, const std::string& param, int16_t value) {
  answers_[{event, param}] = value;
}

HRESULT EventSink::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT EventSink::Invoke(DISPID id, const IID&, LCID, WORD, DISPPARAMS* params, VARIANT*,
                          EXCEPINFO*, UINT*) {
  const EventInfo* event = class_->Event(id);
  const UINT count = params ? params->cArgs : 0;
  // An identifier the class doesn't list still logs, as "Event<id>" with arguments "Arg1", "Arg2",
  // ....
  std::string line = control_ + "." + (event ? event->name : "Event" + std::to_string(id)) + "(";
  for (UINT i = 0; i < count; ++i) {
    // Arguments come last one first.
    VARIANT& arg = params->rgvarg[count - 1 - i];
    const ParamInfo* param = event && i < event->params.size() ? &event->params[i] : nullptr;
    const std::string name = param ? param->name : "Arg" + std::to_string(i + 1);
    // The answer is written before the argument is formatted, so the line shows the value the
    // control reads back.
    if (event && arg.vt == (VT_I2 | VT_BYREF) && arg.piVal) {
      const auto answer = answers_.find({event->name, name});
      if (answer != answers_.end()) *arg.piVal = answer->second;
    }
    if (i) line += ", ";
    line += name + "=" + LateBound::Text(arg);
  }
  line += ")";
  if (log_) log_->Add(std::move(line));
  return S_OK;
}

}  // namespace kv::forms
