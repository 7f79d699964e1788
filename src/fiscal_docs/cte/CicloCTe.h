#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/console/TRetornoManager.h"
#include "fiscal_docs/cte/RegrasCTe.h"
#include "fiscal_docs/text/TextoCTe.h"
#include "platform/Connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::fiscal_docs::cte {

// The life of a CT-e at the emission server, without windows: send (a batch outside layout 4.00,
// one by one in 4.00), consult, apply a result, resolve, discard, cancel, the XML stored and
// exported, and the CT-e service status. Steps and results go to the client's progress log; each
// change of a CT-e's situation is a unit of its own committed at once, except a cancellation,
// which is one platform::Transaction from the database's cancellation to the server's answer.
class CicloCTe {
public:
    CicloCTe(platform::Connection& banco, console::ClienteEdoc& cliente);

    // The console's state the operations read.
    int itemModo = 0;       // the CT-e mode combo's item (ModoDoItem)
    QString motivo;         // the contingency reason
    qint64 empresa = 0;     // the company whose layout (versao_cte_modal) decides the send
    // The insurance registration after a send, resolve and cancellation (the CT-e of the
    // selection); none: nothing is registered.
    std::function<void(const std::vector<qint64>&)> averbarSeguro;
    // The console's failure panel showing an expired certificate's warning from a status reply;
    // none: only logged in red.
    std::function<void(const QString& aviso)> exibirCertificadoVencido;

    // The selection as the checks read it, in the order of the ids given.
    QList<CTeSelecionado> selecao(const std::vector<qint64>& ids) const;
    // The entries "CTe <n> - NFe <m>" of the CT-e whose trip order's NF-e is not authorised.
    QStringList NFesNaoAutorizadas(const std::vector<qint64>& ids) const;

    // The send of the selection (ids in the selection list's order; gradeNumeros the numbers in
    // the order the visible grid shows them, for the single path). The result of the last CT-e.
    // Automatic numbering at the server refuses the send.
    console::TRetornoManager enviarLoteCTe(const std::vector<qint64>& ids, const QStringList& gradeNumeros);

    console::TRetornoManager ConsultarCTe(const QString& chave, qint64 id);
    console::TRetornoManager ResolverCTe(qint64 id, const QString& chave);
    // The resolve of the selection: refused outside Normal (the warning returned); else each CT-e,
    // one whose resolve fails logged in red and the next one resolved.
    QString resolverSelecao(const std::vector<qint64>& ids);
    void DescartarCTe(const QString& chave);
    void processarRetornoCTe(const console::TRetornoManager& retorno, bool descarte);
    void setarSituacaoCTeCancelado(const QString& chave, char tipo, qint64 id);

    // One cancellation: the refusals (returned as the warning, nothing changed), else P committed,
    // then one transaction for cancelar_cte, the server's cancel (none for a category issued
    // outside the system) and the protocol; a failure rolls it back, leaves the CT-e in P and
    // passes on.
    QString cancelarCTe(qint64 id, const QString& justificativa);

    // The CT-e's XML saved whole as folder/key.xml (console::ExportaXmlChave); a key not of 44
    // digits is refused before any request.
    void exportarXMLCTe(const QString& chave, const QString& pasta);

    // The status query while "Atualiza" is enabled: nothing with an expired certificate (the
    // button stays disabled) or while disabled; else the reply read and the timer armed.
    std::optional<StatusCTe> atualizarStatusServicoCTe(console::ClienteEdoc::ControleStatus& controle);

private:
    void setarFormaEmissaoCTe(qint64 id);
    void setarSituacaoCTeProcessamento(qint64 id);
    void setarSituacaoCTeAutorizada(const console::TRetornoManager& r);
    void setarSituacaoCTeDenegado(qint64 id);
    void setarSituacaoCTeDigitacao(qint64 id);
    void gravarXMLCTe(const console::TRetornoManager& r);
    QString recuperarXMLCancelamentoCTe(const QString& chave);
    void exibirRetornoCTe(const console::TRetornoManager& r);
    void posOperacao(const std::vector<qint64>& ids);
    // The pre-send checks' findings logged, then the mode and the processing state; false when they failed.
    bool preparaCTe(qint64 id, const text::ChecagemCTe& checagem);
    void escreveCTe(const text::TextoCTe& texto, qint64 id, QStringList& lista);

    platform::Connection& banco_;
    console::ClienteEdoc& cliente_;
};

} // namespace tulva::fiscal_docs::cte
