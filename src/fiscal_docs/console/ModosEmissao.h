#pragma once

// The emission modes of the document families as tables, and the readers of the mode, status
// and configuration replies, from data to data: the combo's items and their reading, the names
// the server is sent, the company's SVC, the point-of-sale status reply, the certificate's
// warning by days left, the automatic-numbering answer of a GetConfig reply, the batch result's
// lines cut at the delimiter, and a point-of-sale document accepted in contingency.

#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/console/TRetornoManager.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tulva::fiscal_docs::console {

// The mode chosen in the console's mode combo: 1 Normal, 2 MDF-e contingency, 4 EPEC, 5 FS-DA,
// 6 SVC-AN, 7 SVC-RS, 8 SVC-SP.
struct TFormaEmissao {
    qint16 codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

// The family of the active tab as the mode combo sees it (the trip tab is CT-e; the
// purchase-order and romaneio tabs are NF-e).
enum class FamiliaModo { NFe, CTe, MDFe, NFSe };

// The combo's items, in index order; `svc` is the company's (SvcDaUf). NFS-e has Normal only.
QStringList ItensModo(FamiliaModo familia, const QString& svc);

// The reading of the chosen item (its index and text).
TFormaEmissao FormaEmissao(FamiliaModo familia, int item, const QString& texto);

// The name the mode request sends (key Modo): NF-e and CT-e without "-", MDF-e as it stands.
QString NomeModoServidor(FamiliaModo familia, const QString& descricao);

// The path of the family's mode request ("/ManagerAPIWeb/nfe/modo").
QString CaminhoModo(FamiliaModo familia);

// "SVC-AN" for the states the national virtual authoriser serves, "SVC-RS" for the others.
QString SvcDaUf(const QString& uf);

// A point-of-sale status reply read into its environment, mode number and the SCAN and SEFAZ
// situations. The mode words: Normal 0, FSDA and FS 1, DPEC 2, SCAN 3, SVCAN and EPEC 4,
// SVCRS 5; another word leaves `Modo` as it was.
struct TStatusNFCe {
    QString Ambiente;
    int Modo = 0;
    QString SitScan;
    QString SitSefaz;
};
std::optional<int> NumeroModoStatus(const QString& palavra);
void ValidarStatusNFeParametros(const QString& resposta, TStatusNFCe& status);

// The certificate strip for `dias` left with the notice of `aviso` days: "Faltam d Dia(s) ..."
// below the notice, "Vence Hoje" at 0, "expirou" below 0, nothing at or above the notice; the
// date turns red whenever there is a text. An empty reply has its own text and no red date.
struct AvisoCertificado {
    QString texto;
    bool dataVermelha = false;
};
AvisoCertificado AvisoVencimentoCertificado(int dias, int aviso);
AvisoCertificado AvisoSemDataCertificado();

// The path of the GetConfig question for "NFE", "NFCE", "CTE" or "MDFE"; empty for another word.
QString CaminhoGetConfig(const QString& documento);
// The value of `nome` in a reply of name=value lines (the name compared without regard to case,
// value trimmed); empty when absent.
QString ValorConfiguracao(const QString& resposta, const QString& nome);

// One line of a batch's results, cut at the configured delimiter: the key is the text between
// the first and the second delimiter. Empty lines are left out.
struct LinhaResultado {
    QString chave;
    QString linha;
};
QList<LinhaResultado> LinhasResultadoLote(const QString& resposta, const QString& delimitador);

// A point-of-sale document's reply in contingency: whether it was accepted in the mode (the
// mode text and the line in upper case), then the line read by `leitor` (the point-of-sale
// consult reader) and the acceptance applied: FS-DA code 999, DPEC 124, OFFLINE back to "R"
// "Em Digitação", another mode P "Processamento" unless already "REGISTRADA"; the reason "NFe
// emitida em Contingência <mode>" for an NF-e send, else "NFCe emitida em Contingência <mode>".
// A failure raises "Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r"
// and its cause; `retorno` keeps what was built.
// (TTipoEnvioNFCe: TNFe.h.)
bool AceitaContingenciaNFCe(const QString& modo, const QString& linha);
using LeitorConsultaNFCe = std::function<void(const QString& linha, TRetornoManager& retorno, double idDocumento)>;
void tratarRetornoContingenciaNFCe(const QString& chave, const QString& linha, TRetornoManager& retorno,
                                   const QString& modo, TTipoEnvioNFCe tipo, double idDocumento,
                                   const LeitorConsultaNFCe& leitor);

} // namespace tulva::fiscal_docs::console
