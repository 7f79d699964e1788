#pragma once

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TRetornoManager.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The CT-e lifecycle's rules from data to data: the selection checks of send, resolve,
// cancellation and export, the emission modes of the CT-e combo, the server's paralysis replies,
// the cancellation reply, the result line and the status reply.
namespace tulva::fiscal_docs::cte {

// The CT-e combo's modes by item: 0 Normal (code 1), 1 FS-DA (5), 2 SVC-RS (7), 3 SVC-SP (8).
struct ModoCTe {
    int codigo;
    QString descricao;
};
ModoCTe ModoDoItem(int item);

// One selected CT-e as the checks read it.
struct CTeSelecionado {
    QString numero;
    QString situacao;
    int fechado = 1;
    int formaEmissao = 1;
};

// The warnings of the send ('E') or resolve ('R') selection check, in their order; none when the
// operation may run. naoAutorizadas are the entries "CTe <n> - NFe <m>" of the romaneio's CT-e
// whose NF-e is not authorised (send only); semMotivo an FS-DA send without a reason.
QStringList VerificaSelecaoEnvioResolveCTe(char operacao, const QList<CTeSelecionado>& selecao,
                                           const QStringList& naoAutorizadas, bool semMotivo);

// The cancellation's selection check: the warning, or empty. modoNFeScan: the window's NF-e
// mode reading yields SCAN (3), which no item of the CT-e combo does.
QString VerificaSelecaoCancelamentoCTe(const QList<CTeSelecionado>& selecao, bool modoNFeScan = false);

// The export's selection check: the warning, or empty.
QString VerificaSelecaoExportaXMLCTe(const QList<CTeSelecionado>& selecao);

// A paralysed service in the reply: "108" with "PARALISADO" (any case) the momentary text, else
// "109" with it the text without forecast; nothing otherwise.
std::optional<QString> verificaParalisacaoSefaz(const QString& resposta);

// The cancellation reply "protocol|code|message": its parts, and whether the code (101 or 135)
// accepts it. A reply of fewer parts has the missing ones empty.
struct RetornoCancelamentoCTe {
    QString protocolo, codigo, mensagem;
    bool aceito() const { return codigo == QLatin1String("101") || codigo == QLatin1String("135"); }
};
RetornoCancelamentoCTe LeRetornoCancelamentoCTe(const QString& resposta, const QString& delimitador);

// The result line of one CT-e (exibirRetornoCTe): the reason alone in green for C or for P in
// FS-DA; else the trimmed code, two blanks and the reason, red for P, D and G, green for A,
// black otherwise.
console::LinhaLog LinhaRetornoCTe(const console::TRetornoManager& retorno, const QString& numero, const QString& modo);

// The CT-e status reply: the labels, and the combo's item for a mode word matched exactly
// ("Normal" 0, "FSDA" 1, "SVCRS" 2, "SVCSP" 3; "NORMAL" in capitals matches nothing).
struct StatusCTe {
    QString ambiente, scan, sefaz;
    std::optional<int> itemModo;
    bool motivoVisivel(int itemAtual) const { return itemModo.value_or(itemAtual) == 1; }
};
StatusCTe validarStatusCTe(const QString& resposta);

} // namespace tulva::fiscal_docs::cte
