#pragma once

#include "entry_notes/list/RegrasDestinadas.h"
#include "frame/ParametrosEdoc.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tulva::entry_notes::list {

// The manual load of an XML file into the document-emission server, apart from its window.

// Why a chosen file may not be sent (empty when it may): it must be an NF-e or a CT-e of layout
// 4.00, with or without its authorisation, valid against the published schema of its root
// (platform::XmlSchema); otherwise the first fault the check found.
QString RecusaCargaXml(const QByteArray& arquivo);

// The file's bytes as they are, checked first (a refusal is written in red and nothing is sent),
// then "Tentando importar arquivo XML para o eDoc..." and a POST to the server's
// "/ManagerAPIWeb/nfe/importa" on the company's connection (frame::ConexaoEdoc) and one
// form field "arquivo", the bytes percent-encoded once. A failed request (no answer, an HTTP error
// status) writes "Erro na comunicação com o Manager eDOC"; else the answer in purple and, when it
// holds "OK", the reminder to search again. True when the server's answer holds "OK".
bool CarregaXmlManual(const QByteArray& arquivo, const frame::ConexaoEdoc& conexao,
                      const std::function<void(const LinhaResultado&)>& saida);

} // namespace tulva::entry_notes::list
