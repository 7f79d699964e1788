#pragma once

// The point-of-sale receipt's readers and rules, from data to data: a consult line read into
// its result, the server's CDATA wrapper taken off the XML, the NFC-e status reply, the mode the
// server is sent for an emission type, the print request by print form and type, the
// "ignorarmodo" line, which writer a result's situation calls, and a send's outcome. Nothing
// here talks to the server or the database.

#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/console/TRetornoManager.h"

#include <QString>

namespace tulva::fiscal_docs::receipts {

using console::TRetornoManager;
using console::TStatusNFCe;
using console::TTipoEnvioNFCe;

// Whether a send is of a point-of-sale receipt (else of a receipt sent as NF-e), and the
// server's path and word for it ("nfce"/"nfe", "NFCe"/"NFe").
inline bool EnvioNFCe(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE; }
inline QString FamiliaEnvio(TTipoEnvioNFCe tipo) { return EnvioNFCe(tipo) ? QStringLiteral("nfce") : QStringLiteral("nfe"); }
inline QString PalavraEnvio(TTipoEnvioNFCe tipo) { return EnvioNFCe(tipo) ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }

// A consult line split on the delimiter into protocol, key (its last character the key's
// digit), cStat, reason, situation, e-mail sent, addresses, cancellation date, authorisation
// date, number, series, cancellation protocol and the XML (what follows, when not blank). A
// field without a delimiter after it takes the rest of the line; the fields after it stay empty.
// Then the situation word's letter and the reason's overrides (SituacaoNFCe). `id_documento`
// is the receipt. The situation's description is the caller's (it is read from the database).
TRetornoManager InterpretarConsultaManager(const QString& linha, const QString& delimitador, double idCupom);

// The situation of a server word and reason: AUTORIZADA A, CANCELADA C, DENEGADA G, REJEITADA
// and INUTILIZADA D, other words as they came; a reason naming a pending or unknown state
// (duplicidade, lote em processamento, time-out, not in the authority's base, enviada ...) in
// any letter case makes it P, and one holding "NULL" makes it P unless the situation starts
// with A, C or G.
QString SituacaoNFCe(const QString& situacao, const QString& motivo);

// The texts of codes 100 and 150 a consult by key puts in descricaoRetorno.
void AplicaTextoAutorizado(TRetornoManager& retorno, TTipoEnvioNFCe tipo);

// The XML with the server's wrapper taken off: nine characters at the start when it holds
// "<![CDATA[<" (any case), then the first "\\linedelimiter]]>" and the first "]]>".
QString LimparCDATA(QString xml);

// The NFC-e status reply: environment, mode (Normal 0, FSDA or FS 1, DPEC 2, SCAN 3; another
// word leaves 0; the mode ends at SCAN= or NORMAL=, whichever comes first), the SCAN and SEFAZ
// situations.
TStatusNFCe ValidarStatusNFCe(const QString& retorno);

// The server's mode for an emission type code: "1" 1, "5" FSDA, "9" 10, anything else empty.
QString ModoServidorNFCe(const QString& tipoEmissao);

// What the print routine does for a receipt: the NF-e PDF opened, the server printing on the
// PDV's printer, the PDF printed here, the server's print manager, or nothing.
enum class AcaoImpressao { Nenhuma, AbrirPdf, ImpressoraServidor, ImprimirPdf, GerenciadorImpressao };
struct PedidoImpressao {
    AcaoImpressao acao = AcaoImpressao::Nenhuma;
    QString caminho; // path and query under the server's URL ("/ManagerAPIWeb/nfce/imprime?...")
};
// `forma` the PDV's FORMA_IMPRESSAO (E, L, P), `tipo` I (after authorisation) or R (reprint),
// `impressora` the PDV's NFCE_IMPRESSORA (URL-encoded into the request when set).
PedidoImpressao PedidoImpressaoNFCe(const QString& chave, TTipoEnvioNFCe tipoEnvio, const QString& forma,
                                   const QString& tipo, const QString& impressora);

// Whether the text carries "ignorarmodo=true": the key's 35th digit is 9 (a key too short reads
// "0") and the chosen emission code differs from it.
bool IgnorarModo(const QString& chave, int codigoEmissao);

// Which writer a consult result's situation calls.
enum class EscritorSituacao { Autorizada, Denegada, Processamento, DescartaDigitacao, Digitacao, Nenhum };
EscritorSituacao EscritorDaSituacaoNFCe(const QString& situacao);

// A send's outcome: false on an exception text in the reason; else true for A or G, or any
// contingency code (not 1).
bool ResultadoEnvioNFCe(const QString& descricaoRetorno, const QString& situacao, int codigoEmissao);

// Whether a failure is the server's stand-by exception (any case).
bool FalhaStandBy(const QString& mensagem);

// The MOTIVO of the emission-type log rows of the PDVs other than `sequencialAlterou`, the one
// that made the change (whose row carries the reason alone): the notice, cut at 256 characters.
QString MotivoLogOutrosPDVs(double sequencialAlterou, const QString& motivo);

} // namespace tulva::fiscal_docs::receipts
