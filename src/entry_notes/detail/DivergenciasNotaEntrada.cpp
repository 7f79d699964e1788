/*
 * Validates an incoming note, counts its open divergences and turns the counts into a situation,
 * then either settles what is left directly or files a request for approval. The free functions
 * near the top are pure decisions: they take plain values and return structs, touching neither
 * database nor widgets. The window's methods gather those values, call them and apply the answers
 * to the note's row, buttons, panels and fields. Counts are read after the validation has run, and
 * the company's settlement parameter (0 or another value) picks between the direct path and the
 * workflow path. The row's edit state after a save is the signal that tells success from refusal.
 */
#include "entry_notes/detail/DivergenciasNotaEntrada.h"

#include "entry_notes/base/JanelaDivergencias.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Consulta_Divergencia_Baixar.h"
#include "entry_notes/subforms/TF_Consulta_Divergencia_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "frame/LogAuditoria.h"
#include "frame/Rotinas.h"
#include "frame/TF_Login_Confirmacao.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

// ---- the rules

SituacaoValidada SituacaoAposValidacao(int obrigatorias, int advertencias, bool falhaCustoMedio)
{
    // Mandatory divergences outrank warnings, and a failed average cost weighs as much as a
    // warning. With 2 mandatory and 3 warnings the result is D; with 0, 0 and a failed cost it is
    // V; with 0, 0 and no failure it is F, the one result that asks for the web hooks.
    SituacaoValidada s;
    const bool advertencia = advertencias > 0 || falhaCustoMedio;
    if (obrigatorias > 0) {
        s.situacao = u"D"_s;
        s.descricao = u"DIVERGÊNCIAS"_s;
    } else if (advertencia) {
        s.situacao = u"V"_s;
        s.descricao = u"ADVERTÊNCIAS"_s;
    } else {
        s.situacao = u"F"_s;
        s.descricao = u"FECHADA"_s;
        s.enviaWebHooks = true;
    }
    s.exibeDivergencias = obrigatorias > 0 || advertencia;
    return s;
}

// An empty answer means the settlement may go on; the caller tests for emptiness, so a refusal
// needs a non-empty text. Both conditions must hold: a physical receipt divergence under stock
// control version 1 is accepted, under version 2 it is refused.
QString RecusaBaixaRecepcaoFisica(bool possuiDivergenciaRF, int versaoControleEstoque)
{
    if (possuiDivergenciaRF && versaoControleEstoque == 2) return u"Não é possível baixar divergências do tipo Recepção Física."_s;
    return {};
}

// The optional members (reabrir, menuReabrir, menuFechar, menuBaixar) have three answers: on, off,
// or unset, which makes verificaWorkflow leave that command as it stands. A branch that assigns
// nothing is therefore a decision too.
EstadoWorkflow DecideWorkflow(const EntradaWorkflow& e)
{
    EstadoWorkflow w;
    if (e.formaBaixarDivergencia == 0) {
        w.reabrir = false;
        w.reabrirVisivel = false;
        w.esquerdaProtocolo = 510;
        w.menuReabrir = false;
        w.painelBaixaDireta = true;
        w.painelWorkflow = false;
        return w;
    }
    // Everything from here to the caption test holds for the workflow mode whatever the request
    // says, so these values are already right when the request has not been read yet.
    w.esquerdaProtocolo = 646;
    w.reabrirVisivel = true;
    w.painelBaixaDireta = false;
    w.painelWorkflow = true;
    // Tells the caller to read the request and decide again. On the first pass situacaoPedido is
    // still empty and would fall into the unlocking branch below, so nothing but this flag should
    // be taken from that pass.
    w.leWorkflow = true;
    // A closed note (the button offers reopening): only the reopen button goes off.
    if (e.legendaFechar != u"&Fechar Nota") {
        // The menu items and the lock are not assigned on this path, so a request still pending
        // does not lock the fields of a note whose caption differs from the one compared,
        // ampersand included.
        w.reabrir = false;
        return w;
    }
    // Trimming matters for both tests: "Pendente  " still locks, and a text made of blanks counts
    // as no request at all.
    const QString pedido = e.situacaoPedido.trimmed();
    if (pedido == u"Pendente" || pedido == u"Vistado") {
        w.trava = TravaWorkflow::Trava;
        w.menuFechar = false;
        w.menuBaixar = false;
        w.menuReabrir = true;
        return w;
    }
    // A rejected request and a missing one are treated alike: the note becomes workable again and
    // may be closed or settled, which allows a new request.
    if (pedido == u"Reprovado" || pedido.isEmpty()) {
        w.trava = TravaWorkflow::Destrava;
        w.menuFechar = true;
        w.menuBaixar = true;
        w.menuReabrir = false;
    }
    // "Aprovado" or any other text: nothing changes.
    return w;
}

// Decides for one control at a time, by its kind and object name, so renaming a widget changes its
// treatment. When mantem is set the caller skips the control and the other members of the answer
// are not used.
EstadoControle ControleSobWorkflow(TravaWorkflow trava, TipoControle tipo, const QString& nome, bool inserindo,
                                   const QString& situacaoNota)
{
    EstadoControle c;
    if (trava == TravaWorkflow::Nenhuma) {
        c.mantem = true;
        return c;
    }
    using T = TipoControle;
    if (trava == TravaWorkflow::Trava) {
        switch (tipo) {
        case T::RadioDados: c.habilitado = false; return c;
        case T::BotaoBarra:
            // Under the lock the user can still leave, save or start another note; the other push
            // buttons of the bar go off.
            c.habilitado = nome == u"B_Novo" || nome == u"B_Grava" || nome == u"B_Sair";
            return c;
        // Reopening is the way out of a locked note, so its button is the one kept on here; the
        // unlocked branch below does the reverse.
        case T::Botao: c.habilitado = nome == u"b_reabrir"; return c;
        default: c.habilitado = false; c.corMenu = true; return c;
        }
    }
    // Unlocked.
    static const QSet<QString> mantidos{u"DBEdit5"_s, u"DBEdit28"_s, u"DBEdit6"_s, u"DBEdit31"_s,
                                        u"DBEdtCNPJPessoa"_s, u"DBEdit1"_s, u"DBEdit26"_s};
    static const QSet<QString> identidade{u"DBEdit4"_s, u"DBEdit25"_s, u"DBEdit30"_s, u"DBEdit32"_s, u"DBEdit2"_s, u"DBEdit3"_s};
    switch (tipo) {
    case T::EditDados:
        // The insert test has to come first because both names are also in mantidos. DBEdit1 is
        // enabled while inserting and left alone otherwise; DBEdit4, listed in identidade, is
        // disabled in either case; a name in neither set is enabled.
        if (inserindo && (nome == u"DBEdtCNPJPessoa" || nome == u"DBEdit1")) c.habilitado = true;
        else if (mantidos.contains(nome)) c.mantem = true;
        else c.habilitado = !identidade.contains(nome);
        return c;
    case T::Data:
        if (nome == u"DBDateEdit1" || nome == u"dbDataEmissao") {
            // These two dates can be typed while the note is being inserted; afterwards they are
            // disabled and take the menu colour.
            c.habilitado = inserindo;
            c.corMenu = !inserindo;
        } else {
            c.mantem = true;
        }
        return c;
    case T::BotaoBarra: c.mantem = true; return c;
    case T::Botao:
        // For b_baixar, situation D enables the button even during an insert, V does so once the
        // row is no longer being inserted, and F or another value disables it.
        if (nome == u"b_reabrir") c.habilitado = false;
        else if (nome == u"b_baixar") c.habilitado = situacaoNota == u"D" || (situacaoNota == u"V" && !inserindo);
        else c.habilitado = true;
        return c;
    default: c.habilitado = true; return c;
    }
}

void RegistraJanelaDivergencias()
{
    // The lambda captures nothing, so it can be stored and called long after this function
    // returns; the database comes from the note window passed at the call.
    SubJanelas().divergencia = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Consulta_Divergencia_Detalhe_Novo(*detalhe.NotaTributacao().database(), &detalhe);
    };
}

// ---- the window's commands

namespace {

// NULL reads as 0, so a company whose settlement form is NULL gets direct settlement and one whose
// confirmation parameter is NULL needs no login.
int Inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// The kind of a control for the lock; nullopt for one the lock leaves alone.
std::optional<TipoControle> TipoDe(QWidget* w, const QWidget* barra)
{
    using T = TipoControle;
    // The data-bound classes are tried before the plain Qt ones; in the other order a bound
    // control that is also a QComboBox or QLineEdit would be taken for an unbound one and lose its
    // special rules.
    if (qobject_cast<platform::DBEdit*>(w) || qobject_cast<platform::TNumEdit*>(w)) return T::EditDados;
    if (qobject_cast<platform::DBLookupComboBox*>(w)) return T::Lookup;
    if (qobject_cast<platform::DBMemo*>(w)) return T::MemoDados;
    if (qobject_cast<platform::DBComboBox*>(w)) return T::ComboDados;
    if (qobject_cast<platform::DBRadioGroup*>(w)) return T::RadioDados;
    if (qobject_cast<QDateEdit*>(w)) return T::Data;
    if (qobject_cast<QComboBox*>(w)) return T::Combo;
    if (qobject_cast<QLineEdit*>(w)) {
        // The line edit inside a combo or a date edit belongs to it.
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())) return {};
        return T::Edit;
    }
    // The same class serves two kinds, told apart by ancestry. With a null bar each push button
    // counts as an ordinary one.
    if (qobject_cast<QPushButton*>(w)) return barra && barra->isAncestorOf(w) ? T::BotaoBarra : T::Botao;
    return {};
}

} // namespace

// Keeps a tool-bar button's left edge at a pixel of its bar: the spacer put before it takes what
// the buttons before it leave (nothing once they reach past it), and is fitted again whenever the
// button before the spacer moves or changes its width (its caption changed).
class LugarNaBarra : public QObject {
public:
    // Being a child of the spacer, this object is destroyed with it, and Qt then drops the event
    // filter. The bar and the previous button are held by reference and must live as long.
    LugarNaBarra(QToolBar& barra, QWidget& anterior, QWidget& espaco)
        : QObject(&espaco), barra_(barra), anterior_(anterior), espaco_(espaco)
    {
        anterior.installEventFilter(this);
    }
    void posiciona(int esquerda)
    {
        esquerda_ = esquerda;
        ajusta();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The event is observed, not consumed: the base class returns false, so the button still
        // handles its own move or resize.
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) ajusta();
        return QObject::eventFilter(o, e);
    }

private:
    void ajusta()
    {
        // The bar puts its spacing on each side of the spacer.
        const int espacamento = barra_.layout() ? barra_.layout()->spacing() : 0;
        // QRect::right() is left + width - 1, hence the + 1. With a target of 510, a previous
        // button ending at right() = 399 and a spacing of 4, the width is 510 - 400 - 8 = 102.
        // With right() = 519 the result would be negative and becomes 0.
        const int largura = std::max(0, esquerda_ - (anterior_.geometry().right() + 1) - 2 * espacamento);
        // Setting a width makes the bar lay itself out again, which can bring new move events
        // here; skipping an unchanged width stops that from going round.
        if (espaco_.minimumWidth() != largura || espaco_.maximumWidth() != largura) espaco_.setFixedWidth(largura);
    }

    QToolBar& barra_;
    QWidget& anterior_;
    QWidget& espaco_;
    int esquerda_ = 0;
};

void TF_Nota_Entrada_Detalhe_Novo::LigaComandosDivergencias()
{
    // The protocol button's place on the tool bar: 510 in direct settlement, 646 in the workflow,
    // whose reopen command takes the room between (verificaWorkflow).
    if (!lugarProtocolo_) {
        const QList<QAction*> acoes = ToolBar1->actions();
        // The search starts at 1 because the place is measured from the widget before the button.
        // If the button comes first, or the action before it has no widget, no spacer is made and
        // lugarProtocolo_ stays unset, which verificaWorkflow checks for.
        for (qsizetype i = 1; i < acoes.size(); ++i) {
            if (ToolBar1->widgetForAction(acoes[i]) != btnProtocolo) continue;
            QWidget* anterior = ToolBar1->widgetForAction(acoes[i - 1]);
            if (!anterior) break;
            auto* espaco = new QWidget(ToolBar1);
            espaco->setObjectName(u"espacoProtocolo"_s);
            ToolBar1->insertWidget(acoes[i], espaco);
            lugarProtocolo_ = new LugarNaBarra(*ToolBar1, *anterior, *espaco);
            lugarProtocolo_->posiciona(EstadoWorkflow().esquerdaProtocolo);
            break;
        }
    }

    platform::FormBuilder ui(this);
    // Under the settle and reopen buttons: the direct settlement's date, user and justification
    // (Panel36) and the workflow's request (pnlWorkflow, hidden until the workflow mode shows it),
    // both read-only.
    if (QWidget* conferencia = b_baixar->parentWidget() ? b_baixar->parentWidget()->parentWidget() : nullptr;
        conferencia && conferencia->layout() && !findChild<QWidget*>(u"Panel36"_s)) {
        using platform::Arrange, platform::Bound, platform::at;
        // Reached when the buttons' grandparent has a layout to extend and Panel36 does not exist
        // yet, so a second call builds no second set of panels. The object names given below are
        // what verificaWorkflow searches for.
        platform::Area area = platform::Area::over(conferencia, conferencia->layout(), Arrange::Column);
        const auto somenteLeitura = [](auto* c) {
            c->setReadOnly(true);
            return c;
        };
        platform::DataSource* nota = &lista_.DS_Nota_Entrada();
        platform::Area direta = area.panel(u"Panel36"_s, Arrange::Grid);
        somenteLeitura(direta.edit(u"DBEdit_DataBaixa"_s, Bound{nota, u"DATA_BAIXA_DIVERGENCIA"_s}, u"Data da Baixa"_s, at(0, 1)));
        somenteLeitura(direta.edit(u"DBEdit_UsuarioBaixa"_s, Bound{nota, u"USUARIO_BAIXA_DIVERGENCIA"_s}, u"Usuário"_s, at(0, 3)));
        somenteLeitura(direta.memo(u"DBMemo_JustificativaBaixa"_s, Bound{nota, u"JUSTIFICATIVA_BAIXA_DIVERGEN"_s}, u"Justificativa"_s,
                                   at(1, 1, 1, 3)))
            ->setMaximumHeight(60);
        platform::Area workflow = area.panel(u"pnlWorkflow"_s, Arrange::Grid);
        somenteLeitura(workflow.edit(u"DBEdit_DataWorkflow"_s, Bound{dsWorkflow, u"DATA"_s}, u"Data"_s, at(0, 1)));
        somenteLeitura(workflow.edit(u"DBEdit_UsuarioWorkflow"_s, Bound{dsWorkflow, u"USUARIO"_s}, u"Usuário"_s, at(0, 3)));
        somenteLeitura(workflow.edit(u"DBEdit_SituacaoWorkflow"_s, Bound{dsWorkflow, u"SITUACAO"_s}, u"Situação"_s, at(0, 5)));
        somenteLeitura(workflow.memo(u"DBMemo_JustificativaWorkflow"_s, Bound{dsWorkflow, u"JUSTIFICATIVA"_s}, u"Justificativa"_s,
                                     at(1, 1, 1, 5)))
            ->setMaximumHeight(60);
        workflow.widget()->setVisible(false);
    }
    // Button and menu item share one handler, so the menu cannot bypass the checks made for the
    // button.
    ui.on(b_baixar, [this] { b_baixarClick(); });
    ui.on(BaixarDivergencias1, [this] { b_baixarClick(); });
    ui.on(b_reabrir, [this] { b_reabrirClick(); });
    ui.on(ReabrirDivergencias1, [this] { b_reabrirClick(); });
}

// Opens no transaction itself: each caller wraps it in one and commits, and reads the divergence
// counts afterwards.
void TF_Nota_Entrada_Detalhe_Novo::ValidaNota(platform::Connection& banco)
{
    banco.execute(u"CALL tulva_mat_pkg_nota_entrada.validar_nota(CAST(:SEQUENCIAL_NOTA AS numeric))"_s,
                  {{u"SEQUENCIAL_NOTA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
}

// With abertas true, rows in situation 'R' are left out; with false the first half of the OR is
// true and each row of the type counts. COALESCE keeps rows whose situation is NULL, which a bare
// <> would drop. For rows 'R', NULL and 'X' the counts are 2 and 3.
int TF_Nota_Entrada_Detalhe_Novo::ContaDivergencias(platform::Connection& banco, const QString& tipo, bool abertas)
{
    return Inteiro(banco.scalar(
        u"SELECT /*PRG #1754*/ COUNT(*) TOTAL FROM tulva_mat.nota_entrada_divergencia d"
        u" WHERE d.sequencial_nota_entrada = :nota AND d.tipo = :tipo"
        u" AND (CAST(:abertas AS numeric) = 0 OR COALESCE(d.situacao, ' ') <> 'R')"_s,
        {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}, {u"tipo"_s, tipo}, {u"abertas"_s, abertas ? 1 : 0}}));
}

// Leaves the note's row in edit with the new situation in its fields and does not call Grava
// itself, so storing it is up to the caller.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia()
{
    platform::Connection& banco = nota().database()->connection();
    platform::Query& n = nota();
    // The validation, the titles' observations and the counts in one unit (the caller's savepoint
    // when the close runs it).
    platform::Transaction unidade(banco);
    ValidaNota(banco);
    banco.execute(u"CALL tulva_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(CAST(:SEQUENCIAL_NOTA AS numeric))"_s,
                  {{u"SEQUENCIAL_NOTA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    const int obrigatorias = ContaDivergencias(banco, u"O"_s, true);
    const int advertencias = ContaDivergencias(banco, u"A"_s, true);
    // An imported note's average costs: a failure leaves the note with warnings, its reason
    // logged and, unless an import drives the window, shown.
    bool falhaCusto = false;
    if (Inteiro(valor("IMPORTADA")) == 1) {
        try {
            // The cost update has its own nested unit, so a failure undoes the update alone and
            // the validation around it can still be committed. The unit is left uncommitted when
            // the exception passes through it.
            platform::Transaction custo(banco);
            atualizaDadosCustoMedioUnitario();
            custo.commit();
        } catch (const std::exception& e) {
            falhaCusto = true;
            const QString motivo = platform::MensagemDe(e);
            qWarning().noquote() << "Nota de entrada" << valor("SEQUENCIAL_NOTA_ENTRADA").toString()
                                 << ": custo médio não atualizado:" << motivo;
            if (!NotaGeradaPorXML) platform::Messages::erro(motivo);
        }
    }
    // Committed before the divergence window opens, so this unit is not kept open while the user
    // reads the list.
    unidade.commit();
    const SituacaoValidada s = SituacaoAposValidacao(obrigatorias, advertencias, falhaCusto);
    if (!n.editing()) n.edit();
    n.field(u"SITUACAO"_s).setValue(s.situacao);
    n.field(u"DESCRICAO_SITUACAO"_s).setValue(s.descricao);
    if (s.enviaWebHooks) {
        AbreConferencia(valor("SEQUENCIAL_NOTA_ENTRADA"));
        EnviaWebHooks = u"S"_s;
    }
    if (s.exibeDivergencias) {
        // During an import nobody is there to answer a window, so the finding is just flagged.
        // Otherwise the list is shown if the slot holds a window that implements
        // JanelaDivergencias; the cast gives null for an empty slot and the list is skipped.
        if (NotaGeradaPorXML) {
            encontrouDivergencia = true;
        } else if (auto* lista = dynamic_cast<JanelaDivergencias*>(F_Consulta_Divergencia_Detalhe_Novo.data())) {
            lista->AbreDivergencias(valor("SEQUENCIAL_NOTA_ENTRADA"));
            platform::Dialogs::exec(*F_Consulta_Divergencia_Detalhe_Novo);
        }
        AbreConferencia(valor("SEQUENCIAL_NOTA_ENTRADA"));
    }
    // Settling is offered for warnings alone: D still has mandatory divergences to resolve and F
    // has nothing to settle.
    b_baixar->setEnabled(s.situacao == u"V");
    b_reabrir->setEnabled(false);
    BaixarDivergencias1->setEnabled(s.situacao == u"V");
    ReabrirDivergencias1->setEnabled(false);
}

// The refusals come first and each ends in abortSilently; the code after them relies on that call
// not returning. Past them, the settlement form decides whether the note is closed here or a
// request is filed.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick()
{
    platform::Connection& banco = nota().database()->connection();
    // Cleared at the start so that a refused or cancelled settlement does not keep an "S" from an
    // earlier operation; it is set again once the dialog is accepted.
    EnviaWebHooks = u"N"_s;
    Q_Divergencias->close();
    Q_Divergencias->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    const QString recusa = RecusaBaixaRecepcaoFisica(!Q_Divergencias->isEmpty(), Inteiro(frame::LeConfig(banco, u"VERSAO_CONTROLE_ESTOQUE"_s)));
    if (!recusa.isEmpty()) {
        platform::Messages::atencao(recusa);
        platform::abortSilently();
    }
    // A company that lists who may settle: a listed user confirmed by login, who is recorded as
    // the one who settled.
    QString supervisor;
    const QVariant empresa = valor("CODIGO_EMPRESA");
    if (Inteiro(banco.scalar(u"SELECT p.permite_baixar_divergencia_ne FROM tulva_mat.parametro_materiais p WHERE p.codigo_empresa = :e"_s,
                             {{u"e"_s, empresa}}))
        == 1) {
        frame::TF_Login_Confirmacao login(this, &banco);
        platform::Dialogs::exec(login);
        // Any outcome of the login other than 1 stops here, before the permission query runs.
        if (login.conectou != 1) platform::abortSilently();
        const QString usuario = login.Usuario->text();
        Q_PermissaoBaixarDivergencias->close();
        Q_PermissaoBaixarDivergencias->bind(u"codigo_empresa"_s, empresa).bind(u"USUARIO"_s, usuario).open();
        if (Q_PermissaoBaixarDivergencias->isEmpty()) {
            platform::Messages::atencao(u"ATENÇÃO! Usuário sem permissão para Baixar Divergência!\r"
                                        u"Verifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!"_s);
            platform::abortSilently();
        }
        // Stays empty when the company asks for no confirmation; that emptiness later selects the
        // session user and skips the audit entry. Upper case matches the form given to the session
        // name.
        supervisor = usuario.trimmed().toUpper();
    }
    const int forma = Inteiro(banco.scalar(
        u"SELECT p.forma_baixar_divergencia FROM tulva_mat.nota_entrada_parametros p WHERE p.codigo_empresa = :e"_s, {{u"e"_s, empresa}}));
    if (forma != 0) {
        // The order matters: the first call may file a request and the second reads it back to
        // lock the window. Cancelling the dialog in the first returns normally, so the window is
        // still brought up to date.
        verificaAdvertencia();
        verificaWorkflow();
        return;
    }
    verificaAdvertenciaObrigatoria();
    subforms::TF_Consulta_Divergencia_Baixar dialogo(this);
    if (platform::Dialogs::exec(dialogo) == QDialog::Accepted) {
        platform::Query& n = nota();
        // User and time come from the database session, so the workstation's clock plays no part;
        // localtimestamp(0) carries no fraction of a second.
        const platform::Result agora = banco.exec(u"SELECT /*PRG #1754*/ session_user AS usuario, localtimestamp(0) AS agora"_s);
        const QString sessao = agora.value(0, 0).toString().toUpper();
        if (!n.editing()) n.edit();
        n.field(u"USUARIO_BAIXA_DIVERGENCIA"_s).setValue(supervisor.isEmpty() ? sessao : supervisor);
        n.field(u"DATA_BAIXA_DIVERGENCIA"_s).setValue(agora.value(0, 1));
        n.field(u"JUSTIFICATIVA_BAIXA_DIVERGEN"_s).setValue(dialogo.Justificativa());
        n.field(u"DESCRICAO_SITUACAO"_s).setValue(u"FECHADA"_s);
        n.field(u"SITUACAO"_s).setValue(u"F"_s);
        EnviaWebHooks = u"S"_s;
        Tipo_Operacao = u"I"_s;
        Grava();
        // A refused save leaves the row in edit: nothing was written, the refusal was shown.
        if (n.editing()) platform::abortSilently();
        n.edit();
        // The row keeps the confirmed user's name alone, so the log is where the pair is recorded:
        // who authorised and whose session was used.
        if (!supervisor.isEmpty())
            frame::GravaLogAuditoria(banco, objectName(), u"Baixar Divergências"_s,
                                     u"Nota %1 baixada por %2 com a sessão de %3"_s.arg(valor("SEQUENCIAL_NOTA_ENTRADA").toString(),
                                                                                     supervisor, sessao));
    }
    // Read again because the dialog may have been accepted or cancelled. After a settlement the
    // situation is F and the argument is false; after a cancelled dialog a note in V passes true.
    const QString sit = situacao();
    ativaDesativaTela(sit != u"F" && sit != u"C" && sit != u"R");
}

// Gate of the direct path: validates again so the count reflects the note as it is now, and
// commits before asking, so the validation's results remain even when the settlement is refused.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria()
{
    platform::Connection& banco = nota().database()->connection();
    {
        platform::Transaction unidade(banco);
        ValidaNota(banco);
        unidade.commit();
    }
    // Passing false counts mandatory rows in any situation, including 'R', which is stricter than
    // the count made by Verifica_Divergencia.
    if (ContaDivergencias(banco, u"O"_s, false) > 0) {
        platform::Messages::informacao(u"É necessário resolver todas as divergências do tipo \"Obrigatório!\""_s);
        platform::abortSilently();
    }
}

// Workflow counterpart of the direct gate. It ends in one of three ways: abort when mandatory
// divergences exist, a plain return when there are no warnings or the dialog is cancelled, or a
// request filed together with the note's justification.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia()
{
    platform::Connection& banco = nota().database()->connection();
    {
        platform::Transaction unidade(banco);
        ValidaNota(banco);
        unidade.commit();
    }
    if (ContaDivergencias(banco, u"O"_s, false) > 0) {
        platform::Messages::informacao(
            u"Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""_s);
        platform::abortSilently();
    }
    if (ContaDivergencias(banco, u"A"_s, false) == 0) return;
    subforms::TF_Consulta_Divergencia_Baixar dialogo(this);
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return;
    platform::Query& n = nota();
    // The request and the note's justification in one unit.
    platform::Transaction unidade(banco);
    // The row stores the code 'P', whereas DecideWorkflow compares words such as "Pendente"; a raw
    // code reaching it would match none of its branches.
    banco.execute(u"INSERT INTO tulva_mat.aprovacao_divergencia_workflow"
                  u" (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, situacao, justificativa)"
                  u" VALUES (nextval('tulva_mat.sq_aprovacao_diverg_workflow'), :nota, :data, :usuario, 'P', :justificativa)"_s,
                  {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                   {u"data"_s, frame::DataServidor(banco)},
                   {u"usuario"_s, frame::UsuarioBanco(banco)},
                   {u"justificativa"_s, dialogo.Justificativa()}});
    const bool editando = n.editing();
    if (!editando) n.edit();
    n.field(u"JUSTIFICATIVA_BAIXA_DIVERGEN"_s).setValue(dialogo.Justificativa());
    Grava();
    // A row still in edit means the save was refused. Aborting before the commit leaves the unit
    // uncommitted, so the request just inserted is discarded with it and no request exists without
    // its justification on the note.
    if (n.editing()) platform::abortSilently();
    unidade.commit();
    n.edit();
}

// Brings panels, commands and fields in line with the settlement form and the latest request read.
// It can be called repeatedly, since it works out the whole state from the parameter, the caption
// and the query each time.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow()
{
    platform::Connection& banco = nota().database()->connection();
    EntradaWorkflow e;
    e.formaBaixarDivergencia = Inteiro(banco.scalar(
        u"SELECT p.forma_baixar_divergencia FROM tulva_mat.nota_entrada_parametros p WHERE p.codigo_empresa = :e"_s,
        {{u"e"_s, valor("CODIGO_EMPRESA")}}));
    e.legendaFechar = b_conferir_nota->text();
    e.situacaoNota = situacao();
    e.inserindo = nota().state() == platform::DatasetState::Insert;
    const EstadoWorkflow w0 = DecideWorkflow(e);
    if (w0.leWorkflow) {
        qryWorkflow->close();
        qryWorkflow->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
        // No row gives an empty text, which the second decision treats like a rejected request.
        e.situacaoPedido = qryWorkflow->isEmpty() ? QString() : qryWorkflow->field(u"SITUACAO"_s).asString();
    }
    // In direct settlement nothing was read in between, so this pass repeats the first answer; in
    // the workflow it is the one that counts.
    const EstadoWorkflow w = DecideWorkflow(e);
    // The panels are the conference tab's; whichever of them the window holds is shown or hidden.
    if (auto* p = findChild<QWidget*>(u"Panel36"_s)) p->setVisible(w.painelBaixaDireta);
    if (auto* p = findChild<QWidget*>(u"pnlWorkflow"_s)) p->setVisible(w.painelWorkflow);
    b_reabrir->setVisible(w.reabrirVisivel);
    if (lugarProtocolo_) lugarProtocolo_->posiciona(w.esquerdaProtocolo);
    if (w.reabrir) b_reabrir->setEnabled(*w.reabrir);
    if (w.menuReabrir) ReabrirDivergencias1->setEnabled(*w.menuReabrir);
    if (w.menuFechar) FecharNota1->setEnabled(*w.menuFechar);
    if (w.menuBaixar) BaixarDivergencias1->setEnabled(*w.menuBaixar);
    if (w.trava == TravaWorkflow::Nenhuma) return;
    const QPalette::ColorRole fundo = QPalette::Base;
    for (QWidget* c : findChildren<QWidget*>()) {
        const std::optional<TipoControle> tipo = TipoDe(c, Panel_ToolBar);
        if (!tipo) continue;
        const EstadoControle estado = ControleSobWorkflow(w.trava, *tipo, c->objectName(), e.inserindo, e.situacaoNota);
        if (estado.mantem) continue;
        c->setEnabled(estado.habilitado);
        // Buttons and radio groups keep their colours. Other kinds are painted on each pass,
        // because the white background has to undo the menu colour left by an earlier lock.
        if (*tipo != TipoControle::Botao && *tipo != TipoControle::BotaoBarra && *tipo != TipoControle::RadioDados) {
            QPalette p = c->palette();
            p.setColor(fundo, estado.corMenu ? palette().color(QPalette::Button) : QColor(Qt::white));
            c->setPalette(p);
        }
    }
    if (w.trava == TravaWorkflow::Destrava) {
        // The commands of a sub-window whose slot is empty stay off whatever the unlock enabled.
        TravaComandosSemSubJanela();
        ExibeChaveAcesso();
    }
}

// The validation is committed before the request is read; what changes in the buttons and fields
// afterwards comes from verificaWorkflow.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick()
{
    platform::Connection& banco = nota().database()->connection();
    {
        platform::Transaction unidade(banco);
        ValidaNota(banco);
        unidade.commit();
    }
    verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreTitulosAdiantamento()
{
    subforms::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento janela(*nota().database(), this);
    // Copied into the callback below, so the refresh uses the note this window was opened for. The
    // callback also holds this, and the window is a local that ends with the method, before the
    // note window does.
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    janela.AposVincular = [this, chave] {
        Q_Titulo_Pagar->close();
        Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    };
    // A result of 0 or less means the window is not shown and the method ends without a message of
    // its own.
    if (janela.AbreTitulos(chave, valor("CGC_FORNECEDOR"), valor("CODIGO_EMPRESA")) > 0) platform::Dialogs::exec(janela);
}

} // namespace tulva::entry_notes::detail
