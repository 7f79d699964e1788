#pragma once

#include "frame/ParametrosEdoc.h"
#include "platform/Connection.h"

#include <QString>

#include <functional>

namespace tulva::cob::remessa {

struct EnvioXml {
    QString pasta;                            // where the archive is made (the temporary folder's pasta_xml)
    int esperaEntreNotasMs = 500;             // pause between two requests
    int limiteRespostaMs = 60000;             // no request waits longer for the server
    std::function<void(int feito, int total)> progresso;
};

// Mails the authorised NF-e XML of the remittance's notes as one ZIP attachment
// ("XML_<remittance>.zip", one "<access key>.xml" per note), queued as a notification of the
// account's text. Shows its messages; returns true when the notification was queued. A failing
// request stops the sending with "Problemas ao exportar XML!" and queues nothing.
bool EnviaXmlRemessa(platform::Connection& banco, double sequencialRemessa, const frame::ParametrosEdoc& edoc,
                     const EnvioXml& envio = {});

} // namespace tulva::cob::remessa
