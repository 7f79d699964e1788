#pragma once

#include "frame/ManagerEdoc.h"
#include "platform/Connection.h"
#include "platform/Http.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::frame {

// The company's document-emission server, as TULVA_NFE.PARAMETROS holds it: every library that
// talks to the server reads its settings here.
struct ParametrosEdoc {
    QString host, porta, grupo, usuario, senha, delimitador, cnpj;
    QString ambiente;   // IDENTIFICACAO_AMBIENTE_NFE as text ("1" production), as LeParametrosEdoc reads it
    bool https = false; // EDOC_HTTPS 1: the server is reached over TLS, its certificate verified
    QString endereco() const; // scheme, host and port, no final "/"
    // The cookie the server reads the login from; the values are URL-encoded. It carries the
    // password: it goes in the request header only, never into a message or a log.
    QByteArray cookie() const;
};

// The one check of a server's settings, whichever table they come from: host, port, group, user,
// password and delimiter in that order, the first that is NULL or blank raising its message
// ("Atenção! Host não configurado!" ...). A blank value reaches no server, so it is as missing
// as a NULL one.
// Which message it raises: FaltaParametro (frame/ManagerEdoc.h).
void ConfereParametrosEdoc(const ParametrosEdoc& p, FaltaParametro falta = FaltaParametro::Primeira);

// The messages of the settings the check finds missing, every one in the check's order (none:
// the settings are complete).
QStringList ParametrosFaltantes(const ParametrosEdoc& p);

// Reads TULVA_NFE.PARAMETROS of the company and checks it (ConfereParametrosEdoc; no row: every
// value missing). The CNPJ is the company's CGC reduced to its digits.
ParametrosEdoc CarregaParametrosEdoc(platform::Connection& banco, double empresa);

// The company's two logins on the emission server, each read with the CNPJ its side expects.
enum class LoginEdoc {
    Documentos, // the document manager's (XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA):
                // the entry notes' destined documents; the CNPJ the CGC's digits
    Emissao,    // the emission's (EDOC_HOST ... EDOC_SENHA): the registry query; the CGC as stored
};

// One login's settings with EDOC_DELIMITADOR and EDOC_HTTPS, read once and not checked, for the
// company `empresa` (a null one: the connection's company, TULVA.PKG_TULVA.GET_EMPRESA); none
// when the company has no row of TULVA_NFE.PARAMETROS.
std::optional<ParametrosEdoc> LeParametrosEdoc(platform::Connection& banco, const QVariant& empresa, LoginEdoc login);

// What every request to the document manager needs: the server's address (EnderecoManager: the
// stored host's own scheme, else https by EDOC_HTTPS, else http; then the port), the login
// (headers encode, cnpj and grupo; basic authentication), the answers' delimiter.
struct ConexaoEdoc {
    QString endereco;
    LoginManager login; // carries the password: only a request's basic authentication reads it
    QString delimitador;
    const QString& cnpj() const { return login.cnpj; }
    // PedidoManager on this address and login, the deployed authorities checking an https peer.
    platform::HttpRequest pedido(const QString& caminho, const QList<QPair<QString, QString>>& consulta = {},
                                 int tempoLimiteMs = TempoLimiteManagerMs()) const;
};

// Prepares the connection to the server from a login's settings: each missing setting's message
// goes to `faltante`, every one in the check's order, and then "Atenção! Host não configurado
// para CNPJ " + the CNPJ is raised; complete ones give the connection, the delimiter "|" when it
// is empty. No message carries the password.
ConexaoEdoc ConectaEDoc(const ParametrosEdoc& p, const std::function<void(const QString&)>& faltante);
// The same over the company's settings as LeParametrosEdoc reads them (no row: every one missing,
// the CNPJ empty).
ConexaoEdoc ConectaEDoc(platform::Connection& banco, const QVariant& empresa, LoginEdoc login,
                        const std::function<void(const QString&)>& faltante);

// The text of the server's error in an answer (one that holds "EXCEPTION"): raises
// "Erro ao recuperar xml da nota: ..." with the code and message between the delimiters.
void VerificaErroXml(const QString& resposta, const QString& numero, const QString& serie, const QString& delimitador);

} // namespace tulva::frame
