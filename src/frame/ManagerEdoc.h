#pragma once

#include "platform/Connection.h"
#include "platform/Http.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tulva::frame {

// Which missing setting's message the check of a server's settings (ConfereParametrosEdoc, in
// frame/ParametrosEdoc.h) raises: the first one (where the check stops), or the last one, for a
// panel that writes each missing setting's message over the one before.
enum class FaltaParametro { Primeira, Ultima };

// The document manager of the emission server ("/ManagerAPIWeb/"): the one request every client
// of it sends with basic authentication (the registry query, the entry notes' XML import, the
// destined documents' connection).

// The server's base address: a host stored with its own scheme ("http" or "https", in any case)
// is used as stored; a bare one gets "https://" when `https` is set, else "http://". Then ":" and
// the port. No final "/".
QString EnderecoManager(const QString& host, const QString& porta, bool https);

struct LoginManager {
    QString cnpj, grupo, usuario, senha; // cnpj and grupo travel as headers; the password only in
                                         // the basic authentication, never logged or shown
};

// GET endereco + caminho + "?" + the query's pairs, each value percent-encoded once, with exactly
// the headers encode "true", cnpj and grupo, and basic authentication; the time limit in
// milliseconds for the connection and for the whole exchange; caFile the authorities an https
// peer is checked against (empty: the system's).
platform::HttpRequest PedidoManager(const QString& endereco, const QString& caminho,
                                    const QList<QPair<QString, QString>>& consulta, const LoginManager& login,
                                    int tempoLimiteMs, const QString& caFile = {});

// The deployed limits of a call to the emission server ([edoc] tempo_limite in seconds, 120 when
// unset or no positive number; certificados_ca).
int TempoLimiteManagerMs();
QString CertificadosManager();

// The document manager's login of a company as the XML import reads it: TULVA_NFE.PARAMETROS'
// xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha and edoc_delimitador, the company's CGC
// reduced to its digits, its NF-e environment (identificacao_ambiente_nfe, "1" production) and
// EDOC_HTTPS, as LeParametrosEdoc (frame/ParametrosEdoc.h) reads them. The six settings are
// checked in that order by ConfereParametrosEdoc (a company without a row fails at the first, or
// at the last when the caller asks for it).
struct ParametrosXml {
    QString host, porta, grupo, usuario, senha, delimitador, cnpj, ambiente;
    bool https = false;
    QString endereco() const { return EnderecoManager(host, porta, https); }
    LoginManager login() const { return {cnpj, grupo, usuario, senha}; }
};
ParametrosXml CarregaParametrosXml(platform::Connection& banco, double empresa,
                                   FaltaParametro falta = FaltaParametro::Primeira);

} // namespace tulva::frame
