// The detail window's save and new-note commands and the sending of a note's divergences to
// analysis.
#include "entry_notes/detail/ConferirNota.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "frame/LogAuditoria.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

// "F", "C" and "R" count as closed; any other value counts as open, including an empty one, "D",
// and the "O" that sending to analysis writes.
bool Fechada(const QString& s) { return s == u"F" || s == u"C" || s == u"R"; }

bool Editando(const platform::Query& q)
{
    return q.editing();
}

// These two captions double as the state of b_EnviarAnalise: its click compares the button's text
// with them exactly. A caption set elsewhere must match letter for letter, or the click neither
// sends nor undoes.
const QString kEnviarAnalise = u"Enviar para Análise"_s;
const QString kDesfazerEnvio = u"Desfazer Envio"_s;

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick()
{
    // A note not yet closed is saved through the close command, so that it reaches "F" only past
    // the close's checks (the key's SEFAZ situation, the inventories, the origin, the API import),
    // never by the bare validation.
    if (!Fechada(situacao()) && valor("DATA_BAIXA_DIVERGENCIA").isNull() && b_conferir_nota->isEnabled()
        && AcaoDaLegenda(b_conferir_nota->text()) == AcaoConferir::Fechar)
        b_conferir_notaClick();
    // The situation is read again because the close above may have changed it. A note that has
    // just become closed skips the requester check and the number log and goes straight to the
    // inherited save.
    if (!Fechada(situacao())) {
        // The requester is demanded while its group and panel show, no delivered order exists and
        // CODIGO_FUNCIONARIO is null; a delivered order is enough by itself.
        if (GroupBox1->isVisibleTo(this) && panel_Solicitante->isVisibleTo(this) && !PossuiOrdemCompraEntregue()
            && valor("CODIGO_FUNCIONARIO").isNull()) {
            PageControl1->setCurrentIndex(0);
            frame::MostraRecusa(this, {u"Informe o solicitante da ordem de compra!"_s, {}, u"DBEdit11"_s, QMessageBox::Critical});
        }
        // The focused control's exit runs before the focus moves to the supplier code.
        ExecutaOnExit();
        if (DBEdit1->isEnabled()) DBEdit1->setFocus(Qt::OtherFocusReason);
        // A changed number is recorded with the old and the new one, the user and the day.
        const QVariant numero = lista_.Q_Nota_Entrada().field(u"NOTA_ENTRADA"_s).value();
        // Both sides compare as doubles, so a null number counts as 0. With numero_antigo 1200 and
        // 1250 in the field, the log text carries "1200" as the old number and "1250" as the new.
        if (numero.toDouble() != numero_antigo) {
            platform::Connection& banco = nota().database()->connection();
            Usuario = banco.scalar(u"select /*PRG #1754*/ tulva.usuario_banco()"_s).toString();
            // Format 'f' with no decimals keeps long numbers whole; the default format of
            // QString::number would turn 1234567 into 1.23457e+06.
            Log_Tulva = u"(Alteração) Numero Antigo da Nota: "_s + QString::number(numero_antigo, 'f', 0) + u" - "_s
                        + u"Numero Novo da Nota: "_s + numero.toString() + u" - Usuário: "_s + Usuario + u" - Data: "_s
                        + frame::DataServidor(banco).date().toString(u"dd/MM/yyyy"_s);
            frame::GravaLogAuditoria(banco, u"F_Nota_Entrada_Detalhe"_s, u"update"_s, Log_Tulva);
        }
    }
    frame::TF_DetailGrid2::B_GravaClick();
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick()
{
    platform::Query& n = nota();
    // An open note first gets its chance to close, and the situation is then read again: still "D"
    // stops the command, anything else goes on to the inherited insert.
    if (!Fechada(situacao())) {
        DBEdit1->setEnabled(true);
        DBEdtCNPJPessoa->setEnabled(true);
        DBEdtCNPJPessoa->setFocus(Qt::OtherFocusReason);
        Edit1->setCurrentText(QString());
        if (valor("DATA_BAIXA_DIVERGENCIA").isNull() && b_conferir_nota->isEnabled()) b_conferir_notaClick();
        // The user stays on a note with divergences.
        if (situacao() == u"D") {
            // The row returns to edit, if the close attempt took it out, so the user can go on
            // correcting it. The abort then keeps the inherited insert from running.
            if (!Editando(n)) n.edit();
            platform::abortSilently();
        }
    }
    // The screen is enabled before the insert because the note being left may have had it
    // disabled, as sending to analysis does.
    ativaDesativaTela(true);
    frame::TF_DetailGrid2::B_NovoClick();
    DBEdit5->setBackgroundRole(QPalette::Window);
    DBEdit5->setAutoFillBackground(true);
}

// Rereads the list after a direct SQL update, which the open query does not reflect. The key is
// taken before the close, since the current row is gone afterwards, and locate uses it to return
// to the same note.
void TF_Nota_Entrada_Detalhe_Novo::RecarregaNota()
{
    platform::Query& n = lista_.Q_Nota_Entrada();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    n.disableControls();
    try {
        n.close();
        n.open();
        n.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave);
    } catch (...) {
        // Controls are enabled again on the error path too; otherwise a failed reopening would
        // leave the bound controls disconnected from the query.
        n.enableControls();
        throw;
    }
    n.enableControls();
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick()
{
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QString legenda = b_EnviarAnalise->text();
    if (legenda == kEnviarAnalise) {
        // Declining returns before anything is written and also skips the caption reset at the
        // end. The question comes before the transaction, so none stays open while the user
        // decides.
        if (!platform::Messages::confirmacao(u"Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"_s)) return;
        platform::Transaction unidade(banco);
        // SQL evaluates both right-hand sides on the row as it was, so a note in "D" ends with
        // SITUACAO "O" and SITUACAO_ANTERIOR "D", which the undo later puts back.
        banco.execute(uR"(
            update /*PRG #1754*/ TULVA_MAT.NOTA_ENTRADA set SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O'
             where sequencial_nota_entrada = :id_nota_entrada)"_s,
                      {{u"id_nota_entrada"_s, chave}});
        unidade.commit();
        // Caption, reload and screen follow the commit, so a failed update leaves the window
        // showing the state the database still has.
        b_EnviarAnalise->setText(kDesfazerEnvio);
        RecarregaNota();
        HabilitaEdicaoNota(false);
        ativaDesativaTela(false);
    } else if (legenda == kDesfazerEnvio) {
        if (!platform::Messages::confirmacao(
                u"Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"_s))
            return;
        platform::Transaction unidade(banco);
        // The note is locked first, so a resolution the console starts meanwhile is seen.
        banco.execute(u"SELECT /*PRG #1754*/ 1 FROM TULVA_MAT.NOTA_ENTRADA WHERE sequencial_nota_entrada = :id FOR UPDATE"_s,
                      {{u"id"_s, chave}});
        // One divergence in a situation other than "P" is enough to block the undo. A null
        // situation does not count, because the comparison with 'P' is then unknown.
        const bool resolvida = banco.scalar(uR"(
            SELECT /*PRG #1754*/ EXISTS (SELECT 1 FROM TULVA_MAT.NOTA_ENTRADA_DIVERGENCIA
                                          WHERE SEQUENCIAL_NOTA_ENTRADA = :SequencialNotaEntrada
                                            AND SITUACAO <> 'P'))"_s,
                                            {{u"SequencialNotaEntrada"_s, chave}})
                                   .toBool();
        if (resolvida) {
            // The rollback releases the row lock before the message waits for the user; otherwise
            // other sessions would be held up on this note for as long as it stays open.
            unidade.rollback();
            frame::MostraRecusa(this, {u"É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de "
                                       u"Desfazer o Envio!"_s,
                                       {}, {}, QMessageBox::Critical});
        }
        // The mirror of the send: the saved situation returns and SITUACAO_ANTERIOR is emptied,
        // again from the values before the update.
        banco.execute(uR"(
            update /*PRG #1754*/ TULVA_MAT.NOTA_ENTRADA set SITUACAO = SITUACAO_ANTERIOR, SITUACAO_ANTERIOR = NULL
             where sequencial_nota_entrada = :id_nota_entrada)"_s,
                      {{u"id_nota_entrada"_s, chave}});
        unidade.commit();
        b_EnviarAnalise->setText(kEnviarAnalise);
        RecarregaNota();
        HabilitaEdicaoNota(true);
        ativaDesativaTela(true);
    }
    // Sending and undoing both end with the close captions. B_GravaClick reads the button's
    // caption to decide whether a save goes through the close.
    b_conferir_nota->setText(kLegendaFechar);
    FecharNota1->setText(u"Fechar Nota"_s);
}

} // namespace tulva::entry_notes::detail
