/*
 * Shows the observation text of the first selected document and saves one edited text over all the
 * selected ones. The constructor reads a single row, which fills the memo and sets tipo_; that
 * kind later picks the UPDATE statement. FormShow turns the situations into the memo's read-only
 * flag, and B_GravaClick relies on that flag, so the dialog has to be shown before a save is
 * triggered. gravou_ becomes true only after the commit, which is how the caller tells a save from
 * a plain close.
 */
#include "fiscal_docs/dialogs/TF_eDocObservacao.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace tulva::fiscal_docs::dialogs {

namespace {

// One row of the first selected document: its kind, text and key, from whichever of the four
// sources holds it.
const char* const kSqlObservacoes = R"(
    SELECT 'ne' AS tipo, ne.observacoes_adicionais AS observacoes, ne.id_nota_fiscal AS chave
      FROM tulva_mat.nota_entrada ne WHERE ne.id_nota_fiscal = :id_nota_fiscal
    UNION ALL
    SELECT 'ns', ns.observacoes_corpo, ns.id_nota_fiscal
      FROM tulva_mat.nota_saida ns WHERE ns.id_nota_fiscal = :id_nota_fiscal
    UNION ALL
    SELECT 'ct', c.observacoes_gerais, c.id_cte FROM tulva_fis.cte c WHERE c.id_cte = :id_cte
    UNION ALL
    SELECT 'mdf', m.informacao_complementar, m.id_mdfe FROM tulva_fis.mdfe m WHERE m.id_mdfe = :id_mdfe
    LIMIT 1)";

} // namespace

TF_eDocObservacao::TF_eDocObservacao(platform::Connection& banco, FamiliaObservacao familia, QVariantList documentos,
                                     QStringList situacoes, QWidget* parent)
    : TF_Single_Form5(parent), banco_(banco), familia_(familia), documentos_(std::move(documentos)),
      situacoes_(std::move(situacoes))
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_eDocObservacao"));
    setWindowTitle(QStringLiteral("Observações"));
    platform::FormBuilder ui(this);
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), QStringLiteral("&Gravar"), QStringLiteral("Grava as observações"), B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBMemo1 = corpo.make<QPlainTextEdit>(QStringLiteral("DBMemo1"), QStringLiteral("Observações"));
    ui.on(B_Grava, [this] { B_GravaClick(); });
    resize(560, 320);

    // Only the family's own parameter gets the first id; the other two stay null, and in SQL a
    // comparison with null matches no row. For a CT-e with id 50, just the 'ct' branch can answer.
    // An empty selection leaves all three null.
    const QVariant primeiro = documentos_.isEmpty() ? QVariant() : documentos_.first();
    const QVariant nenhum;
    const platform::Result r = banco_.exec(
        QString::fromUtf8(kSqlObservacoes),
        {{QStringLiteral("id_nota_fiscal"), familia_ == FamiliaObservacao::Notas ? primeiro : nenhum},
         {QStringLiteral("id_cte"), familia_ == FamiliaObservacao::CTe ? primeiro : nenhum},
         {QStringLiteral("id_mdfe"), familia_ == FamiliaObservacao::MDFe ? primeiro : nenhum}});
    // Without a row the memo stays blank and tipo_ empty, and B_GravaClick then closes without
    // writing.
    if (r.rowCount() > 0) {
        tipo_ = r.value(0, 0).toString();
        DBMemo1->setPlainText(r.value(0, 1).toString());
    }
}

void TF_eDocObservacao::FormShow()
{
    DBMemo1->setReadOnly(!ObservacaoEditavel(situacoes_));
    DBMemo1->moveCursor(QTextCursor::End);
    DBMemo1->setFocus();
}

void TF_eDocObservacao::B_GravaClick()
{
    // Cleared first, so a declined or failed attempt does not report an earlier save.
    gravou_ = false;
    // A read-only text has nothing to write: the documents keep what they hold.
    if (DBMemo1->isReadOnly() || documentos_.isEmpty() || tipo_.isEmpty()) {
        close();
        return;
    }
    const QString pergunta = PerguntaVariosDocumentos(familia_, int(documentos_.size()));
    if (!pergunta.isEmpty()) {
        platform::MessageRequest pedido;
        pedido.kind = platform::MessageKind::Padrao;
        pedido.text = pergunta;
        pedido.icon = QMessageBox::Warning;
        pedido.buttons = QMessageBox::Yes | QMessageBox::No;
        pedido.defaultButton = QMessageBox::No;
        pedido.caption = QStringLiteral("Atenção");
        // Any answer but Yes returns without closing, so the typed text is still there to be
        // changed or saved.
        if (platform::Messages::show(pedido) != QMessageBox::Yes) return;
    }
    try {
        // All or nothing: one failing document leaves every one as it was.
        platform::Transaction unidade(banco_);
        auto grava = banco_.prepare(SqlGravaObservacao(tipo_));
        const QString texto = DBMemo1->toPlainText();
        // The statement chosen from the first document's kind runs for every id, so the selection
        // must hold documents of one kind.
        for (const QVariant& id : documentos_) grava->execute({{QStringLiteral("texto"), texto}, {QStringLiteral("id"), id}});
        unidade.commit();
        gravou_ = true;
    } catch (const std::exception& e) {
        platform::Messages::erro(QStringLiteral("Problemas ao gravar Observações!") + u'\r' + platform::MensagemDe(e));
    }
    // Reached after a failure too: the error is shown, then the dialog closes with gravou_ still
    // false.
    close();
}

} // namespace tulva::fiscal_docs::dialogs
