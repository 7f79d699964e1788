#pragma once

// Registration of the titles' boletos at the boleto web service, their PDFs stored with the titles
// (TULVA_FIN.TITULO_RECEBER_BOLETO) and the joint PDF of a set of titles, opened or printed.
// Everything runs on the caller's thread and on the main connection, in the caller's
// transaction: nothing here commits.

#include "boleto_web/ClientePlugBoleto.h"

#include <QByteArray>
#include <QString>

class QTextEdit;

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::boleto_web {

// One downloaded boleto.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QByteArray arquivoBoleto;
};

// Registers the boleto of each title row (one call per title, in row order) and stores on each
// accepted title its integration id and its account's remittance type. Any 2xx answer is read; a
// refusal is reported for every title: with a log box, the refusals in red and then the
// acceptances in green; without one, the service's dialogs (400 and 403) and one warning listing
// the other refusals. A failure of the network or an answer that is no JSON stops here and
// passes on; the titles already handled keep what was stored.
void IncluirBoletosPlugBoleto(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& titulos,
                              platform::Dataset* observacao, QTextEdit* log);

// Asks the PDF of each registered title (ID_INTEGRACAO_PLUGBOLETO set) from the current row to
// the end (from the first when there are several rows) and stores it: origin "E-DOC" only for a
// title without a stored boleto, "TITULOS_RECEBER" always, any other never. A boleto the service
// failed stops everything with its reason (a silent abort after the messages). A store the
// database refuses is shown and the next title follows.
void GerarPDFBoletoPlugBoleto(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& titulos,
                              const QString& modulo, const QString& origem, const QString& justificativa);

// One PDF of the boletos of every registered title of the set, saved as "TELVARROPlugBoleto.pdf"
// in the caller's folder (the private boleto folder when none is given), replacing an older one,
// and printed (mode "Print") or opened ("Open"). Returns the file's name. A request the service
// refuses is a warning and a silent abort.
QString ImprimirBoletosPlugBoleto(ClientePlugBoleto& cliente, platform::Dataset& titulos, const QString& modo,
                                  QTextEdit* log, const QString& pasta = {});

// The database steps, on the main connection.
void GravaIntegracaoTituloPlugBoleto(platform::Connection& banco, const QString& idIntegracao, qint64 titulo,
                                     const QString& tipoRemessa);
QString TipoRemessaConta(platform::Connection& banco, qint64 conta);
bool TituloSemBoletoArmazenado(platform::Connection& banco, qint64 titulo);
// "pb_" + the date "dd-mm-yyyy" + "_" + the integration id + ".pdf".
QString NomeArquivoPlugBoleto(const QDate& data, const QString& idIntegracao);
// ORIGEM "M" (module "FINANCEIRO") or "A" ("GESTAO_VENDAS"), and the justification, for those two
// modules only.
void GravaBoletoTitulo(platform::Connection& banco, const TDadosBoleto& dados, const QString& modulo,
                       const QString& justificativa);

} // namespace tulva::boleto_web
