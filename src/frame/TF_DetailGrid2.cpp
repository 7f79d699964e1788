// The frame's record-edit window base: one record of a list, its save, delete and exit.
#include "frame/TF_DetailGrid2.h"

#include "frame/Recusa.h"
#include "frame/UnidadeCache.h"

#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DatabaseError.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

namespace tulva::frame {

namespace {

// Runs one row of a query through a modal edit: Abre reads the rights, chooses between editing and
// only showing, puts the row in insert or edit and blocks until the window closes. The buttons and
// closeEvent lead to Grava, which writes the row in a transaction, or to Cancela, which drops the
// changes. MainTable and somenteLeitura_ are set before the window is shown, since the show and
// close events depend on them. The read-only lock records earlier states in estados_, and the next
// opening restores them.
bool editando(const platform::Query* q)
{
    return q && q->editing();
}

} // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_Single_Form(parent)
{
    platform::FormBuilder ui(this);
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Gravar e inserir um registro"), B_Sair);
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"), B_Sair);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    ui.on(B_Novo, [this] { B_NovoClick(); });
    ui.on(B_Grava, [this] { B_GravaClick(); });

    PopupMenu1 = ui.menu("PopupMenu1");
    Novo1 = ui.item(PopupMenu1, "Novo1", "&Novo", Qt::Key_Insert, B_Novo);
    Grava1 = ui.item(PopupMenu1, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    PopupMenu1->addAction(Sair1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(this, &QWidget::customContextMenuRequested, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    PopupMenu2 = ui.menu("PopupMenu2");
    Adiciona1 = ui.item(PopupMenu2, "Adiciona1", "&Adiciona", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = ui.item(PopupMenu2, "Modifica1", "&Modifica", QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = ui.item(PopupMenu2, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

QString TF_DetailGrid2::TextoExclusao() const { return QStringLiteral("Deseja excluir registro?"); }
QString TF_DetailGrid2::TextoAlteracao() const { return QStringLiteral("Dados alterados. Deseja gravar o registro?"); }

void TF_DetailGrid2::NovoRegistro(platform::Query& tabela) { Abre(tabela, Modo::Novo); }
void TF_DetailGrid2::AlteraRegistro(platform::Query& tabela) { Abre(tabela, Modo::Altera); }
void TF_DetailGrid2::ConsultaRegistro(platform::Query& tabela) { Abre(tabela, Modo::Consulta); }

// The same window object can be opened repeatedly, so rights, lock and mode are set afresh each
// time, before the row is touched. An edit still open after the modal run is cancelled, also when
// the run throws, so the list never gets back a half-typed row.
void TF_DetailGrid2::Abre(platform::Query& tabela, Modo modo)
{
    if (!tabela.database()) throw platform::Error(QStringLiteral("%1 sem banco de dados").arg(tabela.objectName()));
    const DireitosPrograma d = LeDireitosPrograma(tabela.database()->connection());
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    // Undoes the lock of an earlier read-only opening; otherwise an editable opening would start
    // with disabled buttons.
    RestauraControles();
    MainTable = &tabela;
    // Altera with NO_Update set is read-only just like Consulta, but its row is still put in edit
    // below; the cancel after the modal run ends that edit.
    somenteLeitura_ = modo == Modo::Consulta || (modo == Modo::Altera && NO_Update);
    SaveObjectsNow = !somenteLeitura_;
    if (modo == Modo::Novo) Novo();
    else if (modo == Modo::Altera) Altera();
    try {
        platform::Dialogs::exec(*this);
    } catch (...) {
        if (editando(MainTable)) MainTable->cancel();
        throw;
    }
    if (editando(MainTable)) MainTable->cancel();
    // A window that could not save leaves nothing behind in the list as if it were saved.
    if (somenteLeitura_ && MainTable->active() && MainTable->updatesPending()) MainTable->cancelUpdates();
}

void TF_DetailGrid2::Novo()
{
    if (MainTable) MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    if (MainTable) MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    // The focused control's value must reach the row before post, or the last thing typed would be
    // missing from the save.
    if (gravaExecutaOnExit_) ExecutaOnExit();
    if (!MainTable) return;
    if (!MainTable->database()) throw platform::Error(QStringLiteral("%1 sem banco de dados").arg(MainTable->objectName()));
    // Opened before post so that whatever post, applyUpdates and OnCommit do on this connection is
    // committed or rolled back together.
    platform::Transaction transacao(MainTable->database()->connection());
    try {
        MainTable->post();
        MainTable->applyUpdates();
        if (OnCommit) OnCommit(0);
        transacao.commit();
    } catch (const RecusaLevantada& r) {
        // A check refused the row inside the unit: rolled back first, told afterwards.
        try { transacao.rollback(); } catch (...) {}
        // An error from putting the row back in edit is swallowed, so that it cannot replace the
        // refusal about to be shown.
        try { Altera(); } catch (...) {}
        MostraRecusa(this, r.recusa);
    } catch (...) {
        try { transacao.rollback(); } catch (...) {} // a broken connection: the first error says why
        // The row goes back to the user, still pending, to be corrected and saved again.
        try { Altera(); } catch (...) {}
        throw;
    }
    MainTable->commitUpdates();
}

bool TF_DetailGrid2::ExcluiRegistro(platform::Query& tabela)
{
    if (platform::Messages::padrao(TextoExclusao(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    return Exclui(tabela);
}

// Needs no earlier opening, as it sets MainTable itself. The only value returned is true, so a
// failed delete can reach the caller only as an exception.
bool TF_DetailGrid2::Exclui(platform::Query& tabela)
{
    if (!tabela.database()) throw platform::Error(QStringLiteral("%1 sem banco de dados").arg(tabela.objectName()));
    MainTable = &tabela;
    AplicaEmUnidade(tabela.database()->connection(), tabela, [&] { tabela.remove(); }, [&] {
        if (OnCommit) OnCommit(1);
    });
    return true;
}

void TF_DetailGrid2::Cancela()
{
    if (MainTable && MainTable->active()) MainTable->cancelUpdates();
    if (OnCancel) OnCancel();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    platform::DataAware* controle = platform::focusedDataControl();
    // The focus may be in another window; a control outside this one is left alone.
    if (controle && isAncestorOf(&controle->widget())) controle->runExit();
}

void TF_DetailGrid2::FocaPrimeiroCampo()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid2::ExecutaFormShow()
{
    FocaPrimeiroCampo();
    FormShow();
}

// An error in Grava skips the rest, so no new row is started over one that was not saved. The show
// step is called directly because the window is already visible and gets no new show event.
void TF_DetailGrid2::B_NovoClick()
{
    if (!gravaExecutaOnExit_) ExecutaOnExit();
    Grava();
    Novo();
    ExecutaFormShow();
}

// The exit step runs here only when Grava does not run it itself, which keeps it to one run per
// click. An error in Grava skips close and the window stays open.
void TF_DetailGrid2::B_GravaClick()
{
    if (!gravaExecutaOnExit_) ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid2::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not repeat the preparation.
    if (!event->spontaneous()) {
        // Locking before the base's show step records the states as they were; travado_ stops a
        // second show from recording the disabled ones as originals.
        if (somenteLeitura_ && !travado_) TravaControles();
        FocaPrimeiroCampo();
    }
    TF_Single_Form::showEvent(event);
    if (!event->spontaneous()) platform::Guarded([this] { FormActivate(); });
}

void TF_DetailGrid2::FormActivate()
{
    // What the show step enabled is locked again; the states kept are those before the show.
    if (somenteLeitura_) TravaControles(false);
}

// Works in stages, each able to keep the window open by ignoring the event: store what was typed,
// ask about changes, then run FechaRegistro. Guarded turns an error into false, so a failed step
// stops the close instead of throwing through Qt's event handling.
void TF_DetailGrid2::closeEvent(QCloseEvent* event)
{
    if (MainTable && MainTable->active() && !NO_Update && !somenteLeitura_) {
        // When Grava runs the exit step itself, it is left to Grava here too.
        if (!gravaExecutaOnExit_ && editando(MainTable) && !platform::Guarded([this] { ExecutaOnExit(); })) {
            event->ignore();
            return;
        }
        // What is typed in any box counts as a change, focused or not.
        if (editando(MainTable) && !platform::Guarded([this] {
                for (QWidget* w : findChildren<QWidget*>())
                    if (auto* controle = dynamic_cast<platform::DataAware*>(w)) controle->updateRecord();
            })) {
            event->ignore();
            return;
        }
        // Without cached updates no question is asked, and Abre cancels the edit still open.
        if (MainTable->cachedUpdates() && (MainTable->updatesPending() || MainTable->rowChanged())) {
            const auto resposta = platform::Messages::padrao(TextoAlteracao(), QMessageBox::Question,
                                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (resposta == QMessageBox::Yes) {
                if (!platform::Guarded([this] { Grava(); })) {
                    event->ignore();
                    return;
                }
            } else if (resposta == QMessageBox::No) {
                platform::Guarded([this] { Cancela(); });
            } else {
                event->ignore();
                return;
            }
        }
    }
    // Guarded also succeeds when FechaRegistro merely answers false, so the event's accepted flag
    // is tested as well.
    if (!platform::Guarded([&] {
            if (!FechaRegistro()) event->ignore();
        })
        || !event->isAccepted()) {
        event->ignore();
        return;
    }
    TF_Single_Form::closeEvent(event);
}

// With guardaEstados false the lock is applied again but estados_ is kept, because by then the
// controls are already locked and their states are no longer the originals.
void TF_DetailGrid2::TravaControles(bool guardaEstados)
{
    if (guardaEstados) estados_.clear();
    for (QAbstractButton* b : ToolBar1->findChildren<QAbstractButton*>()) {
        if (b == B_Sair) continue;
        if (guardaEstados) estados_.emplace_back(b, b->isEnabled());
        b->setEnabled(false);
    }
    for (QAction* a : findChildren<QAction*>()) {
        // Disabling a QWidgetAction would also disable the widget it carries, so those are
        // skipped, as are actions without a name.
        if (a == Sair1 || a->objectName().isEmpty() || qobject_cast<QWidgetAction*>(a)) continue;
        if (guardaEstados) estados_.emplace_back(a, a->isEnabled());
        a->setEnabled(false);
    }
    for (platform::DBGrid* g : findChildren<platform::DBGrid*>()) {
        // For a grid the stored flag is its read-only state; for buttons and actions it is the
        // enabled state.
        if (guardaEstados) estados_.emplace_back(g, g->readOnly());
        g->setReadOnly(true);
    }
    travado_ = true;
}

void TF_DetailGrid2::RestauraControles()
{
    for (auto& [objeto, estado] : estados_) {
        // The QPointer is null when the object was destroyed after the lock.
        if (!objeto) continue;
        // The grid test must come first: a DBGrid is also a QWidget, and a stored false, meaning
        // writable, would otherwise disable it.
        if (auto* g = qobject_cast<platform::DBGrid*>(objeto.data())) g->setReadOnly(estado);
        else if (auto* a = qobject_cast<QAction*>(objeto.data())) a->setEnabled(estado);
        else if (auto* w = qobject_cast<QWidget*>(objeto.data())) w->setEnabled(estado);
    }
    estados_.clear();
    travado_ = false;
}

} // namespace tulva::frame
