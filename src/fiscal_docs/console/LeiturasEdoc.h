#pragma once

// The readers of the emission server's replies, as functions from data to data: the error
// reply, a consult line, the contingency acceptance of a send, the per-document result line, the
// status replies of the console's two status displays and the style of the failure panel. The
// client (ClienteEdoc.h) and the console call them; nothing here talks to the server or the
// database.

#include "fiscal_docs/console/TRetornoManager.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::console {

// The progress log's colours: steps, errors, successes.
inline const QColor kPreto{Qt::black};
inline const QColor kVermelho{Qt::red};
inline const QColor kVerde{Qt::darkGreen};

// The family of the console's active tab, where a reader differs by it (the trip tab reads as
// CT-e).
enum class AbaEdoc { NFe, CTe, MDFe, NFSe };

// An error reply: its upper-case form holds "EXCEPTION" anywhere ("exception" counts).
bool validaExceptionSemRetornarExcecao(const QString& resposta);

// Raises platform::Error with the server's message when the reply is an error reply, returns
// otherwise. The message: after the first delimiter, the text up to the next one, a blank and
// the rest ("EXCEPTION|EErro|texto" gives "EErro texto"); a reply without a second delimiter
// gives what follows the first, one without any delimiter the whole reply.
void validaException(const QString& resposta, const QString& delimitador);

// Steps 1-6 of reading one document line of a consult reply (the fields of the consult's Campos
// list separated by the delimiter): protocol, key and what the key tells (last digit, emission
// form at 35, model at 21-22; EPEC for model 55 with " EPEC " in the line or form "4"), the ten
// fields from cStat to the cancellation protocol (a field without a delimiter after it takes the
// rest of the line), then on the MDF-e tab the closing date and protocol, elsewhere the
// document's XML (the rest of the line without its first 9 characters, up to and including
// "</nfeProc>", "</cteProc>" on the CT-e tab; a rest that holds no closing tag is no whole XML
// and leaves the field empty, so the XML is fetched by key). Then the situation word mapped to
// its letter and the reason's overrides. The description of the situation is the client's
// (lerRetornoConsulta), which reads it from the database.
TRetornoManager LeCamposConsulta(const QString& linha, const QString& delimitador, AbaEdoc aba);

// The situation letter of a server situation word and reason (steps 5 and 6 of the reading).
QString SituacaoDoManager(const QString& situacao, const QString& motivo, bool epec, AbaEdoc aba);

// Whether the reply line tells the document was accepted in the contingency mode `modo`:
// "FS-DA" needs "REGISTRADA" and "999", "CONTINGENCIA" "REGISTRADA", "DPEC" "DPEC", "124" and
// "RECEBIDO", "EPEC" "EPEC", "124" and "RECEBIDO" or "ENVIAD" (mode and line in upper case).
bool AceitaContingencia(const QString& modo, const QString& linha);

// Steps 3 and 4 of building a send's result over what the consult gave: the EPEC wait note on
// code 468, and the contingency acceptance (code 999 or 124, situation P "Processamento", the
// reason "NFe emitida em Contingência <mode>" or "MDFe emitido em Contingência", the mode).
void AplicaContingencia(TRetornoManager& retorno, const QString& modo, const QString& linha);

struct LinhaLog {
    QString texto;
    QColor cor;
};

// The per-document result line (the document word such as "NFe"): green for P in a contingency
// mode (FS-DA, DPEC, SCAN, EPEC: `modo` is the mode the document went under) and for C and A,
// red with the code for P, D and G otherwise, black with the code for any other situation.
LinhaLog LinhaRetornoDocumento(const TRetornoManager& retorno, const QString& documento, const QString& modo);

// A status reply as the NF-e status query reads it: the environment, the current mode, the SCAN
// and SEFAZ labels (line breaks made blanks, "|" and ";" made blanks, trimmed). A marker the
// reply lacks deletes nothing; a label whose closing marker is missing is empty.
struct LeituraStatus {
    QString ambiente, modo, scan, sefaz;
    std::optional<int> itemModo; // the mode combo's item: Normal 0, FSDA/FS 1, SVCAN/SVCRS 2, EPEC 3;
                                 // none for another word (the combo stays as it was)
};
LeituraStatus validarStatus(const QString& resposta);

// A status reply as the console's status display shows it (the MDF-e and mode refreshes):
// environment, mode (the first 6 characters when the first 10 hold "NORMAL" in upper case, else
// the first 12, trimmed), item 0 for mode "Normal" and 1 for any other, the reason group shown
// exactly on item 1, and the SEFAZ label.
struct StatusManager {
    QString ambiente, modo, sefaz;
    int itemModo = 0;
    bool motivoVisivel = false;
};
StatusManager ExibirStatusManager(const QString& resposta);

// The failure panel's text and style: 100 characters or more as they stand, size 8, regular,
// left-aligned; a shorter text after two line breaks, size 12, bold, centred.
struct EstiloFalha {
    QString texto;
    int tamanhoFonte = 8;
    bool negrito = false;
    Qt::Alignment alinhamento = Qt::AlignLeft;
};
EstiloFalha exibirFalhaComunicacao(const QString& texto);

// "Atenção! " and the 43 characters from "CERTIFICADO VENCIDO EM" (sought without case) when a
// status reply announces an expired certificate; none otherwise. Every status query stops there.
std::optional<QString> certificadoVencido(const QString& resposta);

} // namespace tulva::fiscal_docs::console
