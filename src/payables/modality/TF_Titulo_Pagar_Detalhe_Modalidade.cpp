// "Modalidade de Pagamento": the modality row of a payable on its paying bank's page.
#include "payables/modality/TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/Controles.h"
#include "frame/DireitosPrograma.h"
#include "frame/LogAuditoria.h"
#include "frame/LeitorSerial.h"
#include "frame/Rotinas.h"
#include "frame/TF_Configura_Leitor.h"
#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/banks/TF_Banco.h"
#include "payables/modality/CodigosDigitados.h"
#include "payables/modality/CodigosTributo.h"
#include "payables/modality/DespachoModalidade.h"
#include "payables/modality/LeiauteBoleto.h"
#include "payables/modality/RegrasJanelaModalidade.h"
#include "payables/modality/RegrasLinhaModalidade.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

namespace {

// Shows the text in a critical box and returns. It does not stop the caller: a handler that has to
// refuse follows it with platform::abortSilently(), while one that merely informs, such as
// SaiCodigoPagamento, carries on.
void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }

// True for an inserted row as well as an edited one: DBEdit2Exit tests for Insert inside a branch
// this opens. Handlers use it to decide whether edit() must be called first, and Escreve uses it
// to drop writes to a row that is merely being shown.
bool edicao(const platform::Dataset& d)
{
    return d.editing();
}

// The tab page a widget is, with its page control; nullptr when it is no tab page.
QTabWidget* AbasDe(QWidget* w)
{
    // A widget without a parent cannot be a page, and the grandparent is read below, so the parent
    // has to be known to exist first.
    if (!w || !w->parentWidget()) return nullptr;
    // A tab's page sits in the control's stack.
    auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
    // The grandparent test alone is not enough: a button placed on the tab bar also has the
    // QTabWidget as grandparent. indexOf() returns -1 for such a widget, which is then treated as
    // an ordinary control.
    return tabs && tabs->indexOf(w) >= 0 ? tabs : nullptr;
}

// The bill pages' supplier-bank lookups the payee's row disables (Banrisul, Safra and Sofisa keep
// theirs: their lookups fill only the pages' own fields).
bool DesabilitaBuscaBancoDoFavorecido(Pagina p) { return p != Pagina::Banrisul && p != Pagina::Safra && p != Pagina::Sofisa; }

// A "Tipo Lay-Out" group is bound to no column, so its own change handler never runs: its items'
// clicks are its click.
void AoClicar(const platform::FormBuilder& ui, platform::DBRadioGroup* grupo, std::function<void()> acao)
{
    // Each button found now gets its own copy of the action. Buttons added to the group after this
    // call would have no handler, so the group must be filled before it is wired.
    for (QAbstractButton* item : grupo->findChildren<QAbstractButton*>()) ui.on(item, acao);
}

// A lookup or register button beside an edit: it never takes the focus from the edit, and Enter in
// the window never presses it.
void BotaoAuxiliar(QAbstractButton* botao)
{
    // With no focus policy a click leaves the focus in the edit, so pressing the lookup does not
    // run the edit's exit handler, and a refusal there cannot get in the way of the search.
    botao->setFocusPolicy(Qt::NoFocus);
    // A QPushButton in a dialog is auto-default unless told otherwise. Other kinds of
    // QAbstractButton have no such property, hence the cast.
    if (auto* b = qobject_cast<QPushButton*>(botao)) b->setAutoDefault(false);
}

// The columns of a payee whose edits a titled payee locks.
const QStringList kColunasFavorecido = {
    u"CODIGO_BANCO_FORNECEDOR"_s, u"CODIGO_AGENCIA_FORNECEDOR"_s, u"DIGITO_AGENCIA_FORNECEDOR"_s, u"DIGITO_CONTA_FORNECEDOR"_s,
    u"RAZAO_SOCIAL_FAVORECIDO"_s, u"CONTA_CORRENTE_FORNECEDOR"_s, u"CNPJ_CPF_FAVORECIDO"_s,
};

} // namespace

// Hooks the window into the title module, which creates it through titles::Fabricas() and knows it
// as a titles::JanelaModalidadeTitulo. It has to run before the title list asks for the window.
void RegistraJanelaModalidade()
{
    titles::Fabricas().modalidade = [](titles::TF_Titulo_Pagar& lista, platform::DataSource* linhas, QWidget* dono,
                                       std::function<bool()> notaFechada) -> titles::JanelaModalidadeTitulo* {
        // The window is handed to dono as its Qt parent, so its lifetime follows that widget and
        // the caller does not delete it.
        auto* janela = new TF_Titulo_Pagar_Detalhe_Modalidade(lista, linhas, dono);
        // Set after construction, so the constructor cannot use it. FormShow reads it each time
        // the window is shown and accepts an empty function as "not closed".
        janela->NotaEntradaFechada = std::move(notaFechada);
        return janela;
    };
}

// Builds the controls, then wires them, then records their state, in that order. The wiring looks
// controls up by name in paginas and skips those it does not find, so a renamed control loses its
// behaviour without an error. Row-dependent state is not set here but in FormShow, because one
// window serves many rows.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(titles::TF_Titulo_Pagar& lista,
                                                                       platform::DataSource* fonte, QWidget* parent)
    : TF_DetailGrid2(parent), lista_(lista)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Titulo_Pagar_Detalhe_Modalidade"_s);
    setWindowTitle(u"Modalidade de Pagamento"_s);
    // The title query may be absent, in which case the builder gets no database. banco() makes no
    // such allowance when it falls back to that query.
    platform::FormBuilder ui(this, lista.Q_TituloPagar ? lista.Q_TituloPagar->database() : nullptr);
    B_AtualizaCadForn = AdicionaBotao(u"B_AtualizaCadForn"_s, u"&Atualizar Fornecedor"_s);
    B_Leitor = AdicionaBotao(u"B_Leitor"_s, u"&Leitor"_s);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel(u"Panel1"_s, Arrange::Grid);
    DBEdit2 = topo.edit(u"DBEdit2"_s, {fonte, u"CODIGO_BANCO_MODALIDADE"_s}, u"Banco Pagador"_s, at(0, 1));
    SpeedButton6 = topo.button(u"SpeedButton6"_s, u"..."_s, at(0, 2));
    SpeedButton7 = topo.button(u"SpeedButton7"_s, u"Cadastrar Bancos"_s, at(0, 3));
    topo.stretchColumn(4);
    FirstTabField = DBEdit2;

    // The pages for the paying banks all live in this control at once. MostraTabBanco later shows
    // the one that matches the row and hides the rest.
    PageControl1 = corpo.tabs(u"PageControl1"_s, platform::grow());
    paginas = ConstroiPaginas(PageControl1, fonte);
    // The DOC/TED page's second "Finalidade" shows and edits the payable's own purpose.
    if (auto* finalidadeTitulo = paginas.get<platform::DBRadioGroup>(kFinalidadeTituloDocTed))
        finalidadeTitulo->setDataSource(lista.DS_TituloPagar);

    // The boleto-field grid: one in-memory row per caption and column, on every page's títulos.
    Q_Grid = new platform::MemDataset(this);
    // The dataset belongs to the window and holds no data until PreencheGridBoleto fills it;
    // DefineGridBoleto gives it its columns.
    Q_Grid->setObjectName(u"Q_Grid"_s);
    DefineGridBoleto(*Q_Grid);
    DS_Grid = ui.source(u"DS_Grid"_s, Q_Grid);
    // A value typed in the grid goes into its column of the row when the grid row is posted.
    Q_Grid->afterPost = [this](platform::Dataset&) {
        // montandoGrid_ is set while MontaGridCamposBoleto fills the grid. Without the test, each
        // post made by the filling would be written back into the payment row as if the user had
        // typed it.
        if (!montandoGrid_) SetaValorCampoBoleto(false);
    };
    // All the pages' grids share this one dataset, so it holds the fields of one layout at a time:
    // that of the page PaginaAtual() gives when MontaGridCamposBoleto runs.
    for (Pagina p : PaginasComModalidade())
        if (auto* grade = paginas.get<platform::DBGrid>(NomeElemento(p, Elemento::GradeCampos))) grade->setDataSource(DS_Grid);

    // One reader serves the whole window. It starts with the default settings and stays closed
    // here; ConfiguraLeitor opens it with the station's settings when the window is shown, and
    // "&Leitor" lets the user change them.
    ComPortLeitor = new frame::LeitorSerial(frame::kMolduraLinha, this);
    ComPortLeitor->setObjectName(u"ComPortLeitor"_s);
    ComPortLeitor->setConfiguracao(frame::PadraoLeitorCodBar());
    // The lights follow the port: lit (green) while it is open, their labels telling the state.
    const auto luzes = [this](bool aberto) {
        // All pages are updated together, not just the visible one, since they share the port and
        // the user may move to another page without the port's state changing again.
        for (const LuzLeitor& l : kLuzesLeitor) {
            if (QWidget* luz = paginas.widget(QString::fromLatin1(l.luz))) {
                luz->setStyleSheet(aberto ? u"color: #00a000;"_s : u"color: #808080;"_s);
                luz->setToolTip(TextoLuzLeitor(aberto));
            }
            if (auto* rotulo = paginas.get<QLabel>(QString::fromLatin1(l.rotulo))) rotulo->setText(TextoLuzLeitor(aberto));
        }
    };
    // Unlit until the port opens; the labels keep their first texts until then.
    for (const LuzLeitor& l : kLuzesLeitor)
        if (QWidget* luz = paginas.widget(QString::fromLatin1(l.luz))) luz->setStyleSheet(u"color: #808080;"_s);
    // The lights depend on this signal alone after construction, so code that opens or closes the
    // port, such as ConfiguraLeitor, has no need to touch them.
    connect(ComPortLeitor, &frame::LeitorSerial::estado, this, luzes);
    // A packet: trimmed into the code edit of the row's bank and modality, where it waits for Enter
    // or the exit (neither the focus nor the code is touched here).
    connect(ComPortLeitor, &frame::LeitorSerial::pacote, this, [this](const QString& pacote) {
        // A packet can arrive at any time while the port is open. With no active row there is no
        // bank to choose an edit by, so it is dropped without a message.
        if (!MainTable || !MainTable->active()) return;
        // The target depends on the bank, its layout and the modality, not on which control has
        // the focus. A code scanned while the cursor is elsewhere therefore still lands in the
        // right edit.
        const QString nome = EditDoLeitor(MainTable->field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt(), leiaute_pagfor,
                                          MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString());
        // An empty name means that no edit takes a code for this combination, for instance while
        // the bank is still to be chosen. The user is told, since the scan would otherwise vanish.
        if (nome.isEmpty()) {
            erro(kAvisoLeitorSemBanco);
            return;
        }
        // Blanks and control characters (a reader's frame bytes too) around the code dropped.
        qsizetype ini = 0, fim = pacote.size();
        while (ini < fim && pacote.at(ini).unicode() <= u' ') ++ini;
        while (fim > ini && pacote.at(fim - 1).unicode() <= u' ') --fim;
        // Put in as typed text, so a data-aware edit (the "11" bills' barcode) stores it in
        // CODIGO_BARRA_BOLETO when it is left, as it stores what the keyboard typed.
        if (auto* edit = paginas.get<QLineEdit>(nome)) {
            // With the whole text selected, insert() replaces it. Without this a second scan would
            // be appended to the first.
            edit->selectAll();
            // For example, a packet of one control byte, 44 digits, CR and LF has size 47; the
            // loops stop at ini = 1 and fim = 45, and mid(1, 44) yields the digits. A packet of
            // blanks alone gives ini = fim, so the empty insert just clears the edit.
            edit->insert(pacote.mid(ini, fim - ini));
        }
    });

    // The barcode entry of each page: leaving it checks the code, Enter checks and splits it by
    // the bank's layout (eventFilter); the layout group's choice rebuilds the grid.
    for (Pagina p : PaginasComModalidade()) {
        // The edits of all pages are prepared once here. eventFilter later compares the object
        // with the current page's edit, so the filters installed on the other pages' edits stay
        // idle.
        if (auto* edit = paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditCodigoBarra))) {
            // The limit holds for typed text and also for the insert() used by the reader, so a
            // longer packet is cut to 47 characters.
            edit->setMaxLength(47);
            edit->installEventFilter(this);
            // Its clear button empties it and gives it the focus; the row is not touched.
            if (auto* limpa = paginas.get<QAbstractButton>(NomeElemento(p, Elemento::LimpaCodigoBarra)))
                ui.on(limpa, [edit] {
                    edit->clear();
                    edit->setFocus(Qt::OtherFocusReason);
                });
        }
        // The group tells which of two layouts, barcode or typed line, LeLeiauteBoleto reads for
        // the page.
        if (auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoLayout))) {
            // A group with nothing chosen is put on its first item before the handler is attached,
            // so this start value does not trigger a grid rebuild.
            if (grupo->itemIndex() < 0) grupo->setItemIndex(0);
            AoClicar(ui, grupo, [this, p] {
                LegendaLeiauteBoleto(p);
                MontaGridCamposBoleto();
            });
        }
    }
    // The five utility and tax bill sub-pages: the barcode and the 12-digit blocks checked on
    // leaving them, the layout group switching which of the two is typed, and on Banrisul and
    // Sofisa the button that empties the blocks.
    for (const MembroContaTributo& m : MembrosContaTributo()) {
        // The handlers keep a reference to the table entry, not a copy. The tables walked in this
        // constructor must therefore outlive the window, and must not be turned into functions
        // that return temporary lists.
        if (auto* codigo = paginas.get<platform::DBEdit>(QString::fromLatin1(m.codigo)))
            codigo->onExit = [this, &m](QWidget&) { SaiCodigoContaTributo(m); };
        for (int i = 0; i < 4; ++i)
            if (auto* bloco = paginas.get<platform::DBEdit>(QString::fromLatin1(m.blocos[size_t(i)]))) {
                // Sets the length of a block; its content is judged in SaiBlocoContaTributo, which
                // reads all four blocks together.
                bloco->maxChars = 12;
                // The index is captured by value, so each block's handler reports its own position
                // (0 to 3). Captured by reference, all four would read a loop variable that no
                // longer exists.
                bloco->onExit = [this, &m, i](QWidget&) { SaiBlocoContaTributo(m, i); };
            }
        // Item 0 is the barcode and item 1 the typed line. They become the modes "B" and "L" of
        // LayoutContasTributos, which swaps which of the two can be edited.
        if (auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(m.radio))) {
            grupo->setItemIndex(0);
            AoClicar(ui, grupo, [this, grupo] { LayoutContasTributos(grupo->itemIndex() == 1 ? u"L"_s : u"B"_s); });
        }
        // Bank 237 has two pages told apart by layout, so its code alone does not name one. The
        // CNAB 240 layout is passed to pick the page that holds these controls; the other banks
        // are found with an empty layout.
        const Pagina p = PaginaDoBanco(m.banco, m.banco == 237 ? QString::fromLatin1(kLeiauteCnab240) : QString());
        // Null for pages without such buttons. Both conditions below test it first, so those pages
        // simply get no handler.
        const MembroLimpaContaTributo* limpeza = LimpaContaTributoDe(p);
        // The barcode's button: the edit emptied and focused, the row's barcode cleared.
        if (auto* limpa = limpeza ? paginas.get<QAbstractButton>(QString::fromLatin1(limpeza->botaoCodigo)) : nullptr)
            ui.on(limpa, [this, &m] {
                // The edit is emptied first and the row afterwards, because the edit's text has to
                // go even when the row is not being edited.
                if (auto* e = paginas.get<QLineEdit>(QString::fromLatin1(m.codigo))) {
                    e->clear();
                    e->setFocus();
                }
                // The column becomes Null, not an empty string. A row that is just being shown is
                // not put into edit: pressing the button there changes the screen alone.
                if (MainTable && edicao(*MainTable)) MainTable->field(u"CODIGO_BARRA_BOLETO"_s).setValue(QVariant());
            });
        if (auto* limpa = limpeza ? paginas.get<QAbstractButton>(QString::fromLatin1(limpeza->botaoLinha)) : nullptr)
            ui.on(limpa, [this, &m] {
                // All four edits are emptied together. A partly emptied line would leave blocks
                // that no longer belong to one another.
                for (const char* b : m.blocos)
                    if (auto* e = paginas.get<QLineEdit>(QString::fromLatin1(b))) e->clear();
                // The blocks are the row's columns: emptied there too, with the line they made.
                if (MainTable && edicao(*MainTable))
                    for (const QString& c : {u"LINHA_DIGITAVEL_BLOCO1"_s, u"LINHA_DIGITAVEL_BLOCO2"_s, u"LINHA_DIGITAVEL_BLOCO3"_s,
                                             u"LINHA_DIGITAVEL_BLOCO4"_s, u"LINHA_DIGITAVEL_BOLETO"_s})
                        if (MainTable->findField(c)) MainTable->field(c).setValue(QVariant());
            });
    }
    // The thirteen barcode-type edits: the register's rule, the label, the grid rebuilt.
    for (const banks::MembroTipoCodBar& m : banks::kMembrosTipoCodBar) {
        // Looked up by name because the edits are spread over several banks' pages; an entry whose
        // edit is not on the form is skipped by the next line.
        auto* tipo = paginas.get<platform::DBEdit>(QString::fromLatin1(m.tipo));
        if (!tipo) continue;
        tipo->onExit = [this, &m](QWidget&) {
            // MainTable can still be unset when a control is left, since the window is built
            // before it is given a row.
            if (!MainTable) return;
            platform::Query& q = *MainTable;
            // The decision comes back as data: a warning, the label's text, whether to rebuild the
            // grid and, if something failed, the exception itself. The order in which these are
            // used below matters.
            const banks::SaidaTipoCodBar s = banks::SaiTipoCodBar(
                banco(), m, q.field(u"CODIGO_BANCO_FORNECEDOR"_s).value(), q.field(u"ID_TIPO_CODBAR"_s).value());
            // A warning ends the exit before the label and the grid are touched. The focus goes to
            // the supplier bank and not to this edit, since the type is judged against that bank.
            if (!s.advertencia.isEmpty()) {
                platform::Messages::advertencia(s.advertencia);
                if (QWidget* b = paginas.widget(QString::fromLatin1(m.bancoFornecedor))) b->setFocus();
                platform::abortSilently();
            }
            // The label is set before any error is raised again, so it matches the type in the row
            // even when the exit ends in an exception.
            if (auto* rotulo = paginas.get<QLabel>(QString::fromLatin1(m.rotulo))) rotulo->setText(s.rotulo);
            // The grid is also rebuilt when an error is pending, so that it does not keep the
            // fields of the former type while the user reads the message.
            if (s.remontaGrid || s.erro) MontaGridCamposBoleto();
            // The exception caught by the rule is raised here, after the screen has been brought
            // up to date, and reaches the same handler it would have reached at once.
            if (s.erro) std::rethrow_exception(s.erro);
        };
    }
    // The PIX key memos of the members, and the two choosers that only the mouse changes.
    for (const MembroChavePix& m : kMembrosChavePix)
        if (auto* memo = paginas.get<platform::DBMemo>(NomeElemento(m.pagina, Elemento::MemoChave))) {
        // The filter judges keys while the user types; the exit handler below judges the whole
        // key. Both are needed, since text pasted into the memo does not arrive as single
        // printable keys.
        memo->installEventFilter(this);
        memo->onExit = [this, memo](QWidget&) {
            const QString tipo = MainTable ? MainTable->field(u"TIPO_CHAVE"_s).asString() : QString();
            // The memo's own text is checked, not the column, because the column may not yet hold
            // what was just typed.
            const QString recusa = RecusaChavePix(tipo, memo->toPlainText());
            if (!recusa.isEmpty()) {
                erro(recusa);
                memo->setFocus();
                // Ends the exit before the upper-casing below, so a refused key is left as the
                // user typed it and can be corrected.
                platform::abortSilently();
            }
            // The key is stored in capitals. The write is skipped when nothing changes, so leaving
            // an already capitalised key does not mark the row as modified.
            const QString maiuscula = memo->toPlainText().toUpper();
            if (maiuscula != memo->toPlainText() && MainTable && edicao(*MainTable))
                MainTable->field(u"CHAVE_PIX"_s).setValue(maiuscula);
        };
    }
    // These two lists get the event filter that swallows key events, so that a key pressed on them
    // cannot change the modality and rearrange the page.
    for (Pagina p : {Pagina::BradescoPagfor, Pagina::Hsbc})
        if (QWidget* lista = paginas.de(p, Elemento::ListaModalidade)) lista->installEventFilter(this);
    // The Banco do Brasil item chosen: its text and code with the item's defaults, then the page
    // arranged for the new code.
    if (auto* listaBB = paginas.get<QComboBox>(NomeElemento(Pagina::Brasil, Elemento::ListaModalidade)))
        ui.on(listaBB, &QComboBox::activated, [this, listaBB](int item) { EscolheModalidadeBB(item, listaBB->itemText(item)); });
    // The view-based pages' lists: the chosen row's code and its description, then the arrangement.
    for (Pagina p : {Pagina::Banrisul, Pagina::Safra, Pagina::Sofisa, Pagina::Sicoob})
        if (auto* lista = paginas.get<QComboBox>(NomeElemento(p, Elemento::ListaModalidade)))
            ui.on(lista, &QComboBox::activated, [this, lista](int item) {
                // An active query is needed before its fields are read, and a negative index means
                // that the list has no chosen item.
                if (!MainTable || !MainTable->active() || item < 0) return;
                // The user's choice is meant to change the row, so a row in browse is put into
                // edit first. Without it the assignments below would hit a row that is not open
                // for writing.
                if (!edicao(*MainTable)) MainTable->edit();
                // The code comes from the item's data, which AbreConsultasModalidade fills from
                // the query, while the text shown goes into the description. Filling the list
                // without item data would store an empty code.
                MainTable->field(u"MODALIDADE_PAGAMENTO"_s).setValue(lista->itemData(item));
                MainTable->field(u"DESCRICAO_MODALIDADE"_s).setValue(lista->itemText(item));
                // Runs last because MostraFormaLancamento reads the modality back from the row,
                // not from the list.
                MostraFormaLancamento();
            });
    // "Pagamento de FGTS": a new row ticked is a CPF contributor's; the page arranged again.
    for (const MembroMarcaFgts& m : kMarcasFgts)
        if (auto* marca = paginas.get<platform::DBCheckBox>(QString::fromLatin1(m.marca)))
            marca->onChange = [this, marca](QWidget&) {
                if (!MainTable || !MainTable->active()) return;
                // The mark is posted to the row at once: what follows reads it there.
                marca->updateRecord();
                // Insert and edit are passed separately, since the rule gives a new row defaults
                // that a stored row must not receive.
                const DecisaoFgts d = MarcaFgts(edicao(*MainTable), MainTable->state() == platform::DatasetState::Insert,
                                                MainTable->field(u"PAGAMENTO_FGTS"_s).value());
                // Written before the page is arranged, so the arrangement sees the decision's
                // values along with the mark.
                for (const Escrita& e : d.escritas) Escreve(e.coluna, e.valor);
                if (d.arranja) MostraFormaLancamento();
            };
    // A member's key type: its length the type's (Itaú's key emptied; Banrisul's account edits
    // by the type).
    for (const MembroChavePix& m : kMembrosChavePix)
        if (auto* tipo = paginas.get<platform::DBRadioGroup>(NomeElemento(m.pagina, Elemento::GrupoTipoChave)))
            tipo->onChange = [this, tipo, &m](QWidget&) {
                if (!MainTable || !MainTable->active()) return;
                // The choice is posted to the row first: TIPO_CHAVE is read from the row below,
                // and would otherwise still be the previous type.
                tipo->updateRecord();
                // An empty string is stored here, not Null. It goes in before the memo's limit
                // changes, so that no key of the old type remains under the new one.
                if (m.tipoLimpaChave) Escreve(u"CHAVE_PIX"_s, QString(u""_s));
                if (auto* memo = paginas.get<platform::DBMemo>(NomeElemento(m.pagina, Elemento::MemoChave))) {
                    // The limit follows the type just posted, so the memo stops the user at the
                    // length that RecusaChavePix will judge on exit.
                    memo->maxChars = TamanhoChavePix(MainTable->field(u"TIPO_CHAVE"_s).asString());
                    if (m.tipoLimpaChave) memo->clear();
                }
                // Where the key type decides whether the account can be typed, the account edits
                // are locked or freed at once instead of at the next arrangement.
                if (m.tipoDecideConta) ClicaTipoChaveBanrisul();
            };
    // The view-based pages' purpose, service-type and TED-purpose lists store the chosen code.
    for (Pagina p : PaginasComModalidade()) {
        // Pages with fixed lists are wired elsewhere in this constructor, so here they are passed
        // over.
        if (!PaginaVista(p)) continue;
        for (const ConsultaModalidade& c : kConsultasModalidade) {
            const QString coluna = QString::fromLatin1(c.coluna);
            // The modality's own list already has a handler above, which also stores the
            // description and rearranges the page. A second one here would write the code twice.
            if (coluna == u"MODALIDADE_PAGAMENTO") continue;
            for (QComboBox* l : ListasConsulta(p, c))
                ui.on(l, &QComboBox::activated, [this, l, coluna](int item) {
                    if (MainTable && MainTable->active()) Escreve(coluna, l->itemData(item));
                });
        }
    }
    // The Bradesco PAGFOR and HSBC lists arrange their pages themselves.
    for (Pagina p : {Pagina::BradescoPagfor, Pagina::Hsbc})
        if (auto* lista = paginas.get<QComboBox>(NomeElemento(p, Elemento::ListaModalidade)))
            ui.on(lista, &QComboBox::activated, [this, p](int item) { EscolheModalidadePropria(p, item); });
    // onChange and, further down, onExit are both set on this group: the first shows the matching
    // purpose group, the second fills the default when the user moves on.
    if (auto* tipo = paginas.get<platform::DBRadioGroup>(kTipoDocTed))
        tipo->onChange = [this, tipo](QWidget&) {
            // TipoDocTedClick reads the row and not the group, so the choice has to reach the row
            // before it is called.
            tipo->updateRecord();
            TipoDocTedClick();
        };
    // The DOC/TED page's and HSBC's radio groups left: their columns' defaults, the focus moved on.
    const auto focaGrupo = [this](const QString& nome) {
        // Returns false when the group is absent or hidden, so that the caller can try another
        // one. A group box has no use for the focus itself; its chosen button takes it, or the
        // first one when none is chosen.
        auto* grupo = paginas.get<QGroupBox>(nome);
        if (!grupo || grupo->isHidden()) return false;
        const QList<QAbstractButton*> itens = grupo->findChildren<QAbstractButton*>();
        QWidget* foco = itens.isEmpty() ? static_cast<QWidget*>(grupo) : itens.first();
        for (QAbstractButton* i : itens)
            if (i->isChecked()) foco = i;
        foco->setFocus();
        return true;
    };
    if (auto* tipo = paginas.get<platform::DBRadioGroup>(kTipoDocTed))
        tipo->onExit = [this, focaGrupo](QWidget&) {
            if (!MainTable || !MainTable->active()) return;
            // An empty result means that the purpose is already filled. Then nothing is written
            // and the focus goes where the user sent it.
            if (const auto f = FinalidadeAoSairDoTipoDocTed(MainTable->field(u"FINALIDADE_DOC"_s).value())) {
                Escreve(u"FINALIDADE_DOC"_s, *f);
                // Of the two purpose groups TipoDocTedClick shows one and hides the other. The
                // row's own is tried first, and the title's takes the focus when the first is
                // hidden.
                if (!focaGrupo(kFinalidadeDocTed)) focaGrupo(kFinalidadeTituloDocTed);
            }
        };
    if (auto* finalidade = paginas.get<platform::DBRadioGroup>(kFinalidadeDocTed))
        finalidade->onExit = [this, focaGrupo](QWidget&) {
            if (!MainTable || !MainTable->active()) return;
            // Same pattern as the exit above: a default is written, and the focus moved, just when
            // the rule returns a value for the account type.
            if (const auto t = TipoContaAoSairDaFinalidade(MainTable->field(u"TIPO_CONTA"_s).value())) {
                Escreve(u"TIPO_CONTA"_s, *t);
                focaGrupo(kTipoContaDocTed);
            }
        };
    // The DDA page's account type left: the document type's default while that group is shown.
    if (auto* conta = paginas.get<platform::DBRadioGroup>(kTipoContaDda))
        conta->onExit = [this, focaGrupo](QWidget&) {
            if (!MainTable || !MainTable->active()) return;
            // With the document group hidden, the user could not see or correct a default, so the
            // exit leaves the column alone.
            QWidget* documento = paginas.widget(kTipoDocumentoDda);
            if (!documento || documento->isHidden()) return;
            if (const auto t = TipoDocumentoAoSairDoTipoContaDda(MainTable->field(u"TIPO_DOCUMENTO"_s).value()))
                Escreve(u"TIPO_DOCUMENTO"_s, *t);
            // Unlike in the two exits above, the focus moves on here even when the document type
            // was already filled.
            focaGrupo(kTipoDocumentoDda);
        };
    if (auto* conta = paginas.get<platform::DBRadioGroup>(kTipoContaHsbc))
        conta->onExit = [this](QWidget&) {
            if (!MainTable || !MainTable->active()) return;
            if (const auto f = FinalidadeAoSairDoTipoContaHsbc(MainTable->field(u"FINALIDADE_DOC"_s).value()))
                Escreve(u"FINALIDADE_DOC"_s, *f);
        };
    // Banrisul's clearing channel, and Safra's, which shares its handling over Banrisul's group.
    for (Pagina p : {Pagina::Banrisul, Pagina::Safra})
        if (auto* canal = paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoCompensacao)))
            canal->onChange = [this, canal](QWidget&) {
                canal->updateRecord();
                CompensacaoBanrisulClick();
            };
    // The other fixed-list pages' items through their choosers' tables.
    for (const Escolhedor& e : Escolhedores())
        if (auto* lista = paginas.get<QComboBox>(NomeElemento(e.pagina, Elemento::ListaModalidade)))
            ui.on(lista, &QComboBox::activated, [this, &e](int item) { EscolheModalidade(e, item); });

    // Fires for a page the user picks. Code that changes pages blocks this signal, because
    // MostraFormaLancamento itself sets the current page and would otherwise be entered again from
    // inside.
    ui.on(PageControl1, &QTabWidget::currentChanged, [this](int) {
        if (MainTable && MainTable->active()) MostraFormaLancamento();
    });
    // The supplier-bank lookups with their F3 keys, the edits' exits on the account and bill
    // sub-pages, and the bank register's buttons.
    for (const MembroPesquisaBanco& m : kPesquisasBancoFornecedor) {
        auto* botao = paginas.get<QAbstractButton>(QString::fromLatin1(m.botao));
        QWidget* edit = paginas.widget(QString::fromLatin1(m.edit));
        // A lookup needs both halves: the edit to return the focus to and the button to click. A
        // pair with one of them absent is left without a handler.
        if (!botao || !edit) continue;
        BotaoAuxiliar(botao);
        ui.on(botao, [this, &m] { PesquisaBancoFornecedor(m); });
        // The guard in the table entry decides whether F3 answers when the edit or the button is
        // disabled or hidden.
        AoF3(edit, botao, m.guarda);
    }
    for (const MembroSaidaConta& m : kSaidasConta)
        if (auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(m.edit)))
            edit->onExit = [this, &m](QWidget&) { SaiContaBancoFornecedor(m); };
    for (const MembroSaidaBoleto& m : kSaidasBoleto) {
        // Replaces nothing but the exit; the lookup runs this same handler by hand after a choice,
        // so both ways of filling the bank end in the same state.
        if (auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(m.edit)))
            edit->onExit = [this, &m](QWidget&) { SaiBoletoBancoFornecedor(m); };
        if (auto* cadastro = paginas.get<QAbstractButton>(QString::fromLatin1(m.cadastro))) {
            // Keeps the focus in the bank edit while the register is used, so opening it does not
            // count as leaving the edit.
            BotaoAuxiliar(cadastro);
            ui.on(cadastro, [this] { CadastraBancos(); });
        }
    }
    BotaoAuxiliar(SpeedButton6);
    BotaoAuxiliar(SpeedButton7);
    ui.on(SpeedButton7, [this] { CadastraBancos(); });
    // The payment codes, Unibanco's GPS code and document type, Citibank's branch.
    for (const MembroCodigoPagamento& m : kCodigosPagamento) {
        auto* botao = paginas.get<QAbstractButton>(QString::fromLatin1(m.botao));
        auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(m.edit));
        // The button and the edit are needed together, as with the bank lookups above.
        if (!botao || !edit) continue;
        BotaoAuxiliar(botao);
        ui.on(botao, [this, &m] { PesquisaCodigoPagamento(m); });
        AoF3(edit, botao, m.guarda);
        edit->onExit = [this, &m](QWidget&) { SaiCodigoPagamento(m); };
    }
    // Wires one lookup whose result goes straight into a column. It holds ui by reference, which
    // is fine while the constructor runs; the click handler it installs outlives the constructor
    // and therefore copies the query, the column and the target it needs.
    const auto pesquisaFixa = [this, &ui](const char* botao, const char* edit, int coluna, const QString& sql,
                                          std::function<platform::Params()> parametros, const QString& destino, GuardaF3 guarda) {
        auto* b = paginas.get<QAbstractButton>(QString::fromLatin1(botao));
        QWidget* e = paginas.widget(QString::fromLatin1(edit));
        if (!b || !e) return;
        BotaoAuxiliar(b);
        AoF3(e, b, guarda);
        ui.on(b, [this, e, coluna, sql, parametros, destino] {
            // The edit takes the focus before the search opens, so that the user returns to the
            // field the search is for.
            e->setFocus();
            frame::TF_PesquisaGlobal& p = *frame::F_PesquisaGlobal;
            // The search window is shared by the program, so a query and parameters from an
            // earlier search may still be in it. It is closed and emptied before the new text is
            // set; a leftover parameter would not match the new query.
            p.Query->close();
            p.Query->clearParams();
            p.Query->setSql(sql);
            // The parameters are computed at the click and not when the window is built, so they
            // reflect the settings in force at that moment.
            const platform::Params valores = parametros();
            for (const platform::Param& par : valores.items()) p.Query->bind(par.name, par.value);
            // Picks which column of the result is returned. The same query serves two lookups
            // below: column 1 fills CODIGO_RECEITA_TRIBUTO and column 3 fills TIPO_DOCUMENTO.
            p.ResultField = coluna;
            p.WordSearch = false;
            QVariant escolha;
            p.Open(escolha);
            // A null choice means that the search was left without picking a line. The row is
            // tested after the dialog, since the dialog runs its own event loop.
            if (escolha.isNull() || !MainTable || !MainTable->active()) return;
            if (!edicao(*MainTable)) MainTable->edit();
            // The choice is stored as text whatever type the query returned.
            MainTable->field(destino).setValue(escolha.toString());
        });
    };
    pesquisaFixa("psqCodPagGPSUnb", "dbeCodReceitaUnb", 1, kSqlCodigosGps, ParametrosCodigosGps, u"CODIGO_RECEITA_TRIBUTO"_s,
                 GuardaF3::BotaoVisivel);
    pesquisaFixa("psqTipoDocUnb", "dbeTipoDocUnb", 3, kSqlCodigosGps, ParametrosCodigosGps, u"TIPO_DOCUMENTO"_s, GuardaF3::BotaoVisivel);
    pesquisaFixa("psqFilialCitiBank", "dbeFilialCitiBank", 1, kSqlFiliaisCitibank, ParametrosFiliaisCitibank, u"CODIGO_FILIAL"_s,
                 GuardaF3::Sempre);
    if (auto* filial = paginas.get<platform::DBEdit>(u"dbeFilialCitiBank"_s))
        filial->onExit = [this](QWidget&) { SaiFilialCitibank(); };
    // The paying bank: its lookup (F3 always), its exit.
    ui.on(SpeedButton6, [this] { PesquisaBancoPagador(); });
    // The paying bank's lookup is registered with the guard Sempre, whereas the tax code lookups
    // above ask for a visible button.
    AoF3(DBEdit2, SpeedButton6, GuardaF3::Sempre);
    // PesquisaBancoPagador calls the same method after a choice, so typing a bank and picking one
    // have the same effect.
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    // The favoured name makes the party a natural person; HSBC's purpose and the DOC type default.
    for (const MembroFavorecido& m : kFavorecidosPessoaFisica)
        if (auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(m.edit)))
            edit->onExit = [this](QWidget&) {
                if (!MainTable) return;
                if (const auto tipo = TipoPessoaAoSairDoNome(MainTable->field(u"RAZAO_SOCIAL_FAVORECIDO"_s).value()))
                    Escreve(u"TIPO_PESSOA_FAVORECIDO"_s, *tipo);
            };
    if (auto* cnpj = paginas.get<platform::DBEdit>(u"DBEdit5"_s))
        cnpj->onExit = [this](QWidget&) {
            // The default goes in just when the column is Null. A purpose the user has already
            // chosen is kept.
            if (MainTable && MainTable->field(u"FINALIDADE_DOC"_s).isNull()) Escreve(u"FINALIDADE_DOC"_s, u"20"_s);
        };
    if (auto* hora = paginas.get<platform::DBEdit>(u"AdrockDBDateTimeEdit4"_s))
        hora->onExit = [this](QWidget&) {
            if (!MainTable) return;
            // The rule returns a value just when a default is due, so a type already stored is not
            // replaced.
            if (const auto tipo = TipoDocAoSairDaHora(MainTable->field(u"CAMPO_LIVRE"_s).value())) Escreve(u"CAMPO_LIVRE"_s, *tipo);
            // The group takes the focus through its chosen item (its first when none is chosen).
            if (QWidget* grupo = paginas.widget(u"AdrockRadioGroup2"_s)) {
                const QList<QAbstractButton*> itens = grupo->findChildren<QAbstractButton*>();
                QWidget* foco = itens.isEmpty() ? grupo : itens.first();
                for (QAbstractButton* i : itens)
                    if (i->isChecked()) foco = i;
                // The exit sends the focus on by itself, to the button that stands for the stored
                // type, so that the keyboard starts from the current choice.
                foco->setFocus();
            }
        };
    // The grid's row left and reached write its value into the row; the grid takes no new rows.
    Q_Grid->beforeScroll = [this](platform::Dataset&) {
        // Fires while the current grid row is still the one being left, so its value is saved
        // under its own column before the cursor moves.
        if (!montandoGrid_) SetaValorCampoBoleto(false);
    };
    // The same handler also runs once the new row is reached. The guard inside keeps both quiet
    // while the grid is being filled.
    Q_Grid->afterScroll = Q_Grid->beforeScroll;
    Q_Grid->beforeInsert = [this](platform::Dataset&) {
        // Inserting is refused to the user but not to the filling code, which has to add the rows.
        // The flag is what tells them apart.
        if (!montandoGrid_) platform::abortSilently();
    };
    ui.on(B_AtualizaCadForn, [this] { B_AtualizaCadFornClick(); });
    // "&Leitor": the port closed, its setup shown, then opened again; a failure on the way is
    // swallowed (the port's state says what came of it).
    ui.on(B_Leitor, [this] {
        try {
            // The port is closed before its settings are edited, since the new ones are applied by
            // opening it again.
            ComPortLeitor->fecha();
            frame::ConfiguracaoSerial c = ComPortLeitor->configuracao();
            frame::TF_Configura_Leitor::Edita(this, c);
            // Tested again after the dialog, so that a port which is already open by then is not
            // opened a second time.
            if (!ComPortLeitor->aberto()) ComPortLeitor->abre(c);
        } catch (const std::exception&) {
        }
    });
    // Has to stay the last step: it records the state that FormShow returns to. A property changed
    // in the constructor after this call would be lost the first time the window is shown.
    GuardaEstadoDeclarado();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

// Prefers the connection of the row's own database, so that reads made while a row is edited see
// the same session as its writes. Before a row is attached it falls back to the title list, whose
// query must then exist.
platform::Connection& TF_Titulo_Pagar_Detalhe_Modalidade::banco() const
{
    if (MainTable && MainTable->database()) return MainTable->database()->connection();
    return lista_.Q_TituloPagar->database()->connection();
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::NomeBanco(const QVariant& codigo) const
{
    // No bank has an empty number (the key is bound as text to a numeric column).
    if (Vazio(codigo)) return {};
    // Returns an invalid QVariant for an empty code, and callers use that to clear the name
    // column.
    return frame::BuscaValor(banco(), u"TULVA_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, codigo.toString());
}

// Registers what F3 does in an edit. The action returns true when it clicked the button, which
// makes eventFilter swallow the key, and false when the guard refused, which lets the key go on.
// An edit has one action: registering it again replaces the former.
void TF_Titulo_Pagar_Detalhe_Modalidade::AoF3(QWidget* edit, QAbstractButton* botao, GuardaF3 guarda)
{
    edit->installEventFilter(this);
    f3_.insert(edit, [edit, botao, guarda] {
        // Visibility is taken from isHidden(), which tells whether the button itself was hidden.
        // isVisible() would also be false when some parent is not on screen.
        if (!F3Atende(guarda, edit->isEnabled(), botao->isEnabled(), !botao->isHidden())) return false;
        botao->click();
        return true;
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastraBancos()
{
    // Runs modally from the stack, and nothing is read back: a bank added there is found by the
    // next lookup or exit.
    banks::TF_Banco cadastro(this);
    platform::Dialogs::exec(cadastro);
}

// Lets the user pick the supplier's bank, stores it and then runs the exit handler of the edit
// named in the table. Setting the field from code does not make the edit lose the focus, so
// without that call the bank name and the fields that depend on it would stay as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(const MembroPesquisaBanco& membro)
{
    if (QWidget* edit = paginas.widget(QString::fromLatin1(membro.edit))) edit->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(kSqlBancosFornecedor, {}, 2);
    // A search left without a choice ends here, before the row is put into edit, so cancelling
    // leaves it unmodified.
    if (escolha.isNull() || !MainTable || !MainTable->active()) return;
    platform::Query& q = *MainTable;
    if (!edicao(q)) q.edit();
    q.field(u"CODIGO_BANCO_FORNECEDOR"_s).setValue(escolha.toDouble());
    // The edit whose exit is to run is named separately in the table and may differ from the one
    // that took the focus.
    auto* saida = paginas.get<platform::DBEdit>(QString::fromLatin1(membro.saida));
    if (!saida || !saida->onExit) return;
    // Some members run the exit just when their edit shows a text; for them an empty edit means
    // that there is nothing to complete.
    if (membro.saidaSoComTexto && saida->text().isEmpty()) return;
    saida->onExit(*saida);
}

// Same course as the supplier lookup, but it ends in DBEdit2Exit. A chosen bank without a payment
// layout is therefore refused there, just as a typed one is.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoPagador()
{
    DBEdit2->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(kSqlBancosPagadores, {}, 2);
    if (escolha.isNull() || !MainTable || !MainTable->active()) return;
    platform::Query& q = *MainTable;
    if (!edicao(q)) q.edit();
    q.field(u"CODIGO_BANCO_MODALIDADE"_s).setValue(escolha.toDouble());
    // Called directly, since the focus stays in the edit and its exit event has not happened.
    DBEdit2Exit();
}

// Reacts to a paying bank: proposes the supplier's bank, reads the payer's name and payment
// layout, and shows the page for them. leiaute_pagfor is set here and PaginaAtual depends on it,
// so MostraTabBanco has to come after the lookup.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit()
{
    if (!MainTable || !MainTable->active()) return;
    platform::Query& q = *MainTable;
    const QVariant pagador = q.field(u"CODIGO_BANCO_MODALIDADE"_s).value();
    // An empty or zero bank skips the lookups and the refusal, so the user can leave the edit
    // without choosing, and the pages are brought into line with the row below.
    if (!Vazio(pagador) && pagador.toDouble() != 0) {
        platform::Field& fornecedor = q.field(u"CODIGO_BANCO_FORNECEDOR"_s);
        // The default is looked up just for a row open for writing. In a row that is merely shown
        // there would be nowhere to put it.
        if (edicao(q)) {
            const auto padrao = BancoFornecedorPadrao(banco(), q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value(),
                                                      q.field(u"ID_TITULO_PAGAR_MODALIDADE"_s).value());
            // No result means that there is no default to offer; supplier bank and name then stay
            // as they are.
            if (padrao) {
                const bool insercao = q.state() == platform::DatasetState::Insert;
                // An edited row keeps the supplier bank typed on it while its paying bank stays the
                // one it was shown with.
                const bool outroPagador = pagador.toDouble() != bancoPagadorMostrado_.toDouble() || Vazio(bancoPagadorMostrado_);
                // An inserted row is filled when the supplier bank is Null; an edited one when the
                // payer differs from the one it was shown with. A row opened with payer 237 keeps
                // its supplier bank if the edit is left at 237, and gets the default if it now
                // says 341. A locked field is left alone in both cases.
                if (!fornecedor.readOnly && ((insercao && fornecedor.isNull()) || (!insercao && outroPagador)))
                    fornecedor.setValue(padrao->toDouble());
                // Written even when the supplier bank was kept, so the name matches whatever code
                // the row now holds.
                Escreve(u"BANCO_CREDITO"_s, NomeBanco(fornecedor.value()).toString());
            }
        }
        // The extra condition limits the search to banks set up for electronic payment. A bank
        // that exists but lacks that setup is treated like an unknown one.
        const auto registro = frame::BuscaRegistro(banco(), u"TULVA_FIN.BANCO"_s, u"NOME, LEIAUTE_PAGFOR"_s, u"CODIGO_BANCO"_s,
                                                   pagador.toString(), u"REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL"_s);
        // Gives an invalid value both when no bank was found and when the column is absent, so the
        // lines below need no test of their own.
        const auto coluna = [&](const QString& c) {
            const QVariant* v = registro ? registro->find(c) : nullptr;
            return v ? *v : QVariant();
        };
        if (q.findField(u"BANCO_MODALIDADE"_s)) Escreve(u"BANCO_MODALIDADE"_s, coluna(u"NOME"_s));
        // For a bank that was not found this becomes an empty string, which is what the refusal
        // below tests. The former bank's layout does not survive.
        leiaute_pagfor = coluna(u"LEIAUTE_PAGFOR"_s).toString();
        // Refuses a bank without a layout: the pages are hidden, the focus goes back and the exit
        // is aborted before MostraTabBanco, so no page of the former bank stays on screen for a
        // payer it does not fit.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            erro(kBancoNaoLocalizado);
            for (Pagina p : PaginasComModalidade()) MostraPagina(paginas.de(p, Elemento::PaginaBanco), false);
            DBEdit2->setFocus();
            platform::abortSilently();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamento(const MembroCodigoPagamento& membro)
{
    // May be null if the edit is not on the form. The focus and the final exit call are then
    // skipped, but the code is still stored.
    auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(membro.edit));
    if (edit) edit->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(kSqlParametrosInss, {}, 1);
    if (escolha.isNull() || !MainTable || !MainTable->active()) return;
    if (!edicao(*MainTable)) MainTable->edit();
    MainTable->field(u"CODIGO_PARAMETRO_PAG_INSS"_s).setValue(escolha.toDouble());
    // Runs the exit so that the fields derived from the payment code are filled as if it had been
    // typed.
    if (edit && edit->onExit) edit->onExit(*edit);
}

// Completes the row from the register entry of its payment code. The lookup and the decision are
// separate: the free functions read and decide, and this method shows the message and writes the
// result.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoPagamento(const MembroCodigoPagamento& membro)
{
    if (!MainTable || !MainTable->active()) return;
    const QVariant codigo = MainTable->field(u"CODIGO_PARAMETRO_PAG_INSS"_s).value();
    // The rule says which codes are worth a lookup, so an unsuitable one does not cause a database
    // read.
    if (!ConsultaCodigoPagamento(codigo)) return;
    // A failed read leaves the row as it was.
    DecisaoCodigoPagamento d;
    try {
        // The namespace is written out because this method has the same name as the free function
        // and would hide it.
        d = modality::SaiCodigoPagamento(membro.hsbc, LeParametroInss(banco(), static_cast<qint64>(codigo.toDouble())));
    } catch (const platform::Abort&) {
        // An abort is the program's own way of ending a handler. It must pass through and not be
        // taken for a failed read.
        throw;
    } catch (const std::exception&) {
        return;
    }
    // The message does not end the method: writes that come along with it are still applied.
    if (!d.erro.isEmpty()) erro(d.erro);
    for (const Escrita& e : d.escritas) Escreve(e.coluna, e.valor);
}

// Shows the branch's description beside its code. It changes the label alone and not the row, so
// it may run on a row that is just being viewed.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiFilialCitibank()
{
    auto* rotulo = paginas.get<QLabel>(u"lblFilialCitiBank"_s);
    if (!rotulo || !MainTable || !MainTable->active()) return;
    const QVariant filial = MainTable->field(u"CODIGO_FILIAL"_s).value();
    // Clearing the code also clears the label; otherwise the former branch's name would stay
    // beside an empty edit.
    if (Vazio(filial)) {
        rotulo->clear();
        return;
    }
    // Starts from the parameters of the branch lookup and adds the code, so a typed branch is
    // searched within the same limits as a picked one.
    platform::Params p = ParametrosFiliaisCitibank();
    p.bind(u"codigo_filial"_s, filial.toString());
    const platform::Result r = banco().exec(kSqlFilialCitibank, p);
    // An unknown code leaves the label empty and is not refused here.
    rotulo->setText(r.rowCount() > 0 ? r.value(0, u"Filial"_s).toString() : QString());
}

// Applies what SaiContaBanco decides for the supplier's bank on an account page. The abort comes
// last on purpose: the writes, the panel, the message and the focus all have to take place before
// the handler is cut short.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiContaBancoFornecedor(const MembroSaidaConta& membro)
{
    if (!MainTable || !MainTable->active()) return;
    auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(membro.edit));
    // The bank name is passed as a function, so the rule can ask for it without knowing about the
    // connection.
    const DecisaoSaidaConta d = SaiContaBanco(membro.comportamento, MainTable->field(u"CODIGO_BANCO_FORNECEDOR"_s).value(),
                                              edit ? edit->text() : QString(), [this](const QVariant& c) { return NomeBanco(c); });
    // These writes are also made when the exit is refused, for instance to clear a name that no
    // longer fits the code.
    for (const Escrita& e : d.escritas) Escreve(e.coluna, e.valor);
    // An unset value leaves the panel as it is, which differs from a set value of false, which
    // hides it.
    if (d.painelDda) MostraPagina(paginas.de(Pagina::BradescoPagfor, Elemento::PainelBoletoDda), *d.painelDda);
    if (!d.erro.isEmpty()) erro(d.erro);
    if ((d.foco || d.recusa) && edit) edit->setFocus();
    // Stands apart from the focus: a decision may send the user back to the edit without refusing
    // the exit.
    if (d.recusa) platform::abortSilently();
}

// The bill pages' counterpart of SaiContaBancoFornecedor. It names the bank and proposes a barcode
// type, then hands over to the type edit's exit, which sets the type's label and rebuilds the
// grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBoletoBancoFornecedor(const MembroSaidaBoleto& membro)
{
    if (!MainTable || !MainTable->active()) return;
    platform::Query& q = *MainTable;
    auto* edit = paginas.get<platform::DBEdit>(QString::fromLatin1(membro.edit));
    const QVariant codigo = q.field(u"CODIGO_BANCO_FORNECEDOR"_s).value();
    // NovoCodBanco is the bank seen by the last exit. With it the rule can tell a changed bank,
    // which needs a new default type, from one that was merely tabbed through.
    const DecisaoSaidaBoleto d = SaiBoletoBanco(
        membro, codigo, edit ? edit->text() : QString(), NovoCodBanco, q.field(u"ID_TIPO_CODBAR"_s).value(),
        [this](const QVariant& c) { return NomeBanco(c); },
        [this](const QVariant& c) { return banks::BuscaTipoCodBarPadrao(banco(), c); });
    if (auto* rotulo = paginas.get<QLabel>(QString::fromLatin1(membro.rotulo))) rotulo->setText(d.rotulo);
    // An unknown bank is reported and gets the focus, but the method goes on, so the remembered
    // bank and the type below are still brought up to date.
    if (!d.erro.isEmpty()) {
        erro(d.erro);
        if (edit) edit->setFocus();
    }
    if (d.novoCodBanco) NovoCodBanco = *d.novoCodBanco;
    // Must be written before the type edit's exit runs, since that exit reads ID_TIPO_CODBAR from
    // the row.
    if (d.tipo) Escreve(u"ID_TIPO_CODBAR"_s, *d.tipo);
    // Called by hand, because the type was set from code. It can itself refuse and abort, so
    // nothing that has to happen may be placed after it.
    if (auto* tipo = paginas.get<platform::DBEdit>(QString::fromLatin1(membro.tipo)); tipo && tipo->onExit) tipo->onExit(*tipo);
}

// Derives the page from the row's bank and the layout in leiaute_pagfor, not from the tab on
// screen. The two can differ for a moment, for example in DBEdit2Exit between storing the bank and
// MostraTabBanco, so handlers that act on "the page" ask here.
Pagina TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtual() const
{
    if (!MainTable || !MainTable->active()) return Pagina::Nenhuma;
    return PaginaDoBanco(MainTable->field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt(), leiaute_pagfor);
}

// Records how each named control of the pages was declared, so that RestauraEstadoDeclarado can
// undo what one row's rules did before the next row is shown. Controls outside PageControl1 are
// not covered.
void TF_Titulo_Pagar_Detalhe_Modalidade::GuardaEstadoDeclarado()
{
    declarado_.clear();
    for (QWidget* w : PageControl1->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* texto = qobject_cast<QPlainTextEdit*>(w);
        // isHidden() is recorded and not isVisible(), because the window is not on screen during
        // construction and nothing in it would count as visible. Read-only exists for line edits
        // and memos; for other controls false is stored and not used again.
        declarado_.push_back({w, w->isHidden(), w->isEnabled(),
                              edit ? edit->isReadOnly() : texto ? texto->isReadOnly() : false, w->palette()});
    }
}

// Brings the pages back to the recorded state. FormShow calls it before any row rule, since those
// rules change some controls and rely on the rest being as declared.
void TF_Titulo_Pagar_Detalhe_Modalidade::RestauraEstadoDeclarado()
{
    // Showing tabs can move the current page, which would run MostraFormaLancamento on a
    // half-restored window.
    const QSignalBlocker bloqueio(PageControl1);
    for (const EstadoDeclarado& e : declarado_) {
        // The entry keeps a guarded pointer, so a control destroyed since the recording reads as
        // null and is skipped.
        if (!e.widget) continue;
        // A tab that is not in front is hidden by its stack, so the recorded flag says nothing
        // about whether its tab was shown. Tabs are therefore all made visible here, and the
        // arrangement hides those the row does not use.
        if (QTabWidget* abas = AbasDe(e.widget)) abas->setTabVisible(abas->indexOf(e.widget), true);
        else e.widget->setHidden(e.oculto);
        e.widget->setEnabled(e.habilitado);
        if (auto* edit = qobject_cast<QLineEdit*>(e.widget.data())) edit->setReadOnly(e.somenteLeitura);
        if (auto* texto = qobject_cast<QPlainTextEdit*>(e.widget.data())) texto->setReadOnly(e.somenteLeitura);
        // The palette is restored too, because locking an edit also changes its background colour.
        e.widget->setPalette(e.paleta);
    }
    // These lie outside the recorded control, and FormShow disables them for a closed invoice.
    // B_Novo is not in the list because FormShow sets it by a rule of its own.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(SpeedButton7),
                       static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_AtualizaCadForn), static_cast<QWidget*>(B_Leitor)})
        w->setEnabled(true);
}

// Shows or hides a page or a plain control alike. A tab page must be switched through its tab:
// setVisible() on the page would clash with the stack, which shows and hides its pages itself.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPagina(QWidget* pagina, bool visivel)
{
    // Callers pass lookups straight in, so a page that is not on the form is accepted and ignored.
    if (!pagina) return;
    if (QTabWidget* abas = AbasDe(pagina)) abas->setTabVisible(abas->indexOf(pagina), visivel);
    else pagina->setVisible(visivel);
}

// Takes a picture of the controls for the arrangement rules, which work on data and do not touch
// widgets. Names are the keys, and the changes that come back use the same names.
EstadoTela TF_Titulo_Pagar_Detalhe_Modalidade::LeEstadoTela() const
{
    EstadoTela tela;
    for (auto it = paginas.porNome.cbegin(); it != paginas.porNome.cend(); ++it) {
        QWidget* w = it.value();
        EstadoControle e;
        if (QTabWidget* abas = AbasDe(w)) {
            // For a page the tab's visibility counts, since the widget itself is hidden whenever
            // another tab is in front.
            e.visivel = abas->isTabVisible(abas->indexOf(w));
            e.legenda = abas->tabText(abas->indexOf(w));
        } else {
            // Tells whether the control itself was hidden. One that sits on a page not in front
            // still counts as visible.
            e.visivel = !w->isHidden();
            if (auto* rotulo = qobject_cast<QLabel*>(w)) e.legenda = rotulo->text();
        }
        // The attribute is also set on children of a disabled parent, so a control inside a
        // disabled panel is reported as disabled.
        e.habilitado = !w->testAttribute(Qt::WA_Disabled);
        tela.insert(it.key(), e);
    }
    return tela;
}

// The way most handlers write to the row. Outside insert and edit it does nothing, so the
// arrangement can run on a row that is merely displayed and its writes simply fall away. A handler
// that carries out a user's choice must call edit() first, or its writes are lost too.
void TF_Titulo_Pagar_Detalhe_Modalidade::Escreve(const QString& coluna, const QVariant& valor)
{
    if (!MainTable || !edicao(*MainTable)) return;
    MainTable->field(coluna).setValue(valor);
}

// Applies an arrangement of the main dispatch in a fixed order: properties first, then the active
// pages, then the calls, and the writes last. The active page has to follow the visibility
// changes, because a hidden tab cannot be brought to the front.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaArranjo(const Arranjo& a)
{
    for (const Mudanca& m : a.mudancas) {
        QWidget* w = paginas.widget(m.nome);
        // A change for a control that is not on the form is skipped, so one set of rules can serve
        // pages with different controls.
        if (!w) continue;
        // Each part is optional. An unset one leaves the control's present state alone, and is not
        // the same as false or an empty caption.
        if (m.visivel) MostraPagina(w, *m.visivel);
        if (m.habilitado) w->setEnabled(*m.habilitado);
        if (m.legenda) {
            if (QTabWidget* abas = AbasDe(w)) abas->setTabText(abas->indexOf(w), *m.legenda);
            else if (auto* rotulo = qobject_cast<QLabel*>(w)) rotulo->setText(*m.legenda);
            else if (auto* grupo = qobject_cast<QGroupBox*>(w)) grupo->setTitle(*m.legenda);
        }
    }
    for (const EstadoItem& i : a.itens)
        if (auto* grupo = paginas.get<QGroupBox>(i.grupo)) {
            // Items are addressed by position in the order in which the buttons were created, so
            // adding a button in the middle of a group shifts the indices in the rules. An index
            // out of range is ignored.
            const QList<QAbstractButton*> botoes = grupo->findChildren<QAbstractButton*>();
            if (i.indice >= 0 && i.indice < botoes.size()) botoes.at(i.indice)->setEnabled(i.habilitado);
        }
    if (QWidget* sub = paginas.widget(a.subPaginaAtiva))
        if (QTabWidget* abas = AbasDe(sub)) abas->setCurrentWidget(sub);
    if (QWidget* pagina = paginas.widget(a.paginaAtiva)) {
        // The page is chosen by code here. Unblocked, the signal would call MostraFormaLancamento,
        // which leads back to this method.
        const QSignalBlocker bloqueio(PageControl1);
        PageControl1->setCurrentWidget(pagina);
    }
    // The view-based pages are arranged in a second stage: the dispatch asks for it with a call,
    // and MostraFormaLancamentoVista does the work with its own rules.
    for (Chamada c : a.chamadas) {
        if (c == Chamada::MontaGridCamposBoleto) MontaGridCamposBoleto();
        if (c == Chamada::ArranjoBanrisul) MostraFormaLancamentoVista(Pagina::Banrisul);
        if (c == Chamada::ArranjoSafra) MostraFormaLancamentoVista(Pagina::Safra);
        if (c == Chamada::ArranjoSofisa) MostraFormaLancamentoVista(Pagina::Sofisa);
        if (c == Chamada::ArranjoSicoob) MostraFormaLancamentoVista(Pagina::Sicoob);
    }
    // The utility and tax bill edits are locked or freed here, after the general enabling above,
    // so their own rule has the last word.
    if (a.modoContasTributos) LayoutContasTributos(*a.modoContasTributos);
    // The other calls are the branch and service lookups, which come with their own pages' work.
    for (const Escrita& e : a.escritas) Escreve(e.coluna, e.valor);
}

// Reads the PIX key and its type from the supplier register for the title's supplier. Both members
// stay empty when there is no active title or no such supplier, so callers need not tell the two
// cases apart.
ChaveFornecedor TF_Titulo_Pagar_Detalhe_Modalidade::ChaveDoTitulo() const
{
    ChaveFornecedor c;
    const platform::Query* titulo = lista_.Q_TituloPagar;
    if (!titulo || !titulo->active()) return c;
    if (const auto r = frame::BuscaRegistro(banco(), u"TULVA_MAT.FORNECEDOR"_s, u"CHAVE_PIX, TIPO_CHAVE"_s, u"CODIGO_FORNECEDOR"_s,
                                            titulo->field(u"CODIGO_FORNECEDOR"_s).value())) {
        // The names are compared without regard to case, as the spelling of the returned columns
        // need not match the one asked for.
        for (const platform::Param& p : r->items()) {
            if (p.name.compare(u"CHAVE_PIX"_s, Qt::CaseInsensitive) == 0) c.chave = p.value;
            if (p.name.compare(u"TIPO_CHAVE"_s, Qt::CaseInsensitive) == 0) c.tipo = p.value;
        }
    }
    return c;
}

// Collects what the view pages' rules need: the row, its state and the few texts that exist on
// screen alone. MainTable is used without a test, so the caller has to make sure that it is
// active.
EntradaVista TF_Titulo_Pagar_Detalhe_Modalidade::LeEntradaVista(Pagina pagina) const
{
    EntradaVista e;
    // Names are stored in capitals, because the rules look columns up by their capital names and
    // QVariantMap keys are case-sensitive.
    for (const auto& f : MainTable->fields()) e.linha.insert(f->name().toUpper(), f->value());
    e.novaLinha = MainTable->state() == platform::DatasetState::Insert;
    e.edicao = edicao(*MainTable);
    const QString tipo = MainTable->field(u"TIPO_CHAVE"_s).asString().trimmed();
    // A blank type stays unset, which the rules can tell from a chosen one.
    if (!tipo.isEmpty()) e.tipoChave = tipo;
    if (const MembroContaTributo* m = MembroContaTributoDoBanco(BancoDaPagina(pagina))) {
        const auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(m->radio));
        e.linhaDigitavelContas = grupo && grupo->itemIndex() == int(TipoLeiaute::LinhaDigitavel);
    }
    // Taken from the edit and not from the row, so a bank typed but not yet stored is seen.
    if (const MembroPesquisaBanco* b = PesquisaBancoDe(pagina, Elemento::SubTIT))
        if (auto* edit = paginas.get<QLineEdit>(QString::fromLatin1(b->edit))) e.bancoBoleto = edit->text();
    // The modality the rules last arranged for. It is kept between calls so that they can notice a
    // change; AplicaArranjoVista updates it and MostraTabBanco clears it.
    e.ultimaModalidade = V_ModalidadePagamento;
    return e;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamentoVista(Pagina pagina)
{
    if (!MainTable || !MainTable->active()) return;
    // Two stages, each with a freshly read input: the first may write to the row, and the second
    // has to see those writes.
    AplicaArranjoVista(pagina, ArranjaBancoVista(pagina, LeEntradaVista(pagina)));
    // The adjustment reads the row as the arrangement left it; the supplier's key in one bound read.
    AplicaArranjoVista(pagina, AjustaCamposBancoVista(pagina, LeEntradaVista(pagina), [this] { return ChaveDoTitulo(); }));
}

// The view pages' version of AplicaArranjo. The writes stand before the calls here, because the
// grid, the bank exits and the lists all read the row and would otherwise work with the old
// values.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaArranjoVista(Pagina pagina, const ArranjoVista& a)
{
    for (const Mudanca& m : a.mudancas) {
        QWidget* w = paginas.widget(m.nome);
        if (!w) continue;
        if (m.visivel) MostraPagina(w, *m.visivel);
        if (m.habilitado) w->setEnabled(*m.habilitado);
        if (m.legenda) {
            if (QTabWidget* abas = AbasDe(w)) abas->setTabText(abas->indexOf(w), *m.legenda);
            else if (auto* rotulo = qobject_cast<QLabel*>(w)) rotulo->setText(*m.legenda);
        }
    }
    if (QWidget* sub = paginas.widget(a.subPaginaAtiva))
        if (QTabWidget* abas = AbasDe(sub)) abas->setCurrentWidget(sub);
    // HabilitaCampo is used in place of setEnabled where an edit should turn read-only with a
    // matching colour but stay readable.
    for (const auto& [nome, editavel] : a.editaveis) frame::HabilitaCampo(paginas.widget(nome), editavel);
    // The limit goes to each line edit in the panel; an unset value keeps the present one.
    if (a.tamanhoExercicio)
        if (QWidget* painel = paginas.de(pagina, Elemento::PainelExercicio))
            for (QLineEdit* edit : painel->findChildren<QLineEdit*>()) edit->setMaxLength(*a.tamanhoExercicio);
    for (const Escrita& e : a.escritas) Escreve(e.coluna, e.valor);
    // Null for a page without a bill sub-page. The steps below that need it test it together with
    // their own flag.
    const MembroSaidaBoleto* boleto = SaidaBoletoDe(pagina);
    if (a.esvaziaCodigo)
        if (auto* edit = paginas.get<QLineEdit>(NomeElemento(pagina, Elemento::EditCodigoBarra))) edit->clear();
    // The bank's name label is in this entry, but the type's label belongs to another table. The
    // two are matched by the name of the type edit.
    if (a.limpaRotulos && boleto) {
        if (auto* nome = paginas.get<QLabel>(QString::fromLatin1(boleto->rotulo))) nome->clear();
        for (const banks::MembroTipoCodBar& m : banks::kMembrosTipoCodBar)
            if (QLatin1StringView(m.tipo) == QLatin1StringView(boleto->tipo))
                if (auto* tipo = paginas.get<QLabel>(QString::fromLatin1(m.rotulo))) tipo->clear();
    }
    // Comes before montaGrade is looked at, so an arrangement that asks for both ends with a
    // freshly filled grid and not a closed one.
    if (a.fechaGrade && Q_Grid) Q_Grid->close();
    // Stored before the calls below, since they may lead to another arrangement, which has to see
    // the new modality as already handled.
    if (a.ultimaModalidade) V_ModalidadePagamento = *a.ultimaModalidade;
    if (a.modoContasTributos) LayoutContasTributos(*a.modoContasTributos);
    if (a.montaGrade) MontaGridCamposBoleto();
    // The exit handler is found by the name of the page's bank edit and run by hand, as after a
    // lookup, to bring the bank's name up to date.
    if (a.saidaBancoConta) {
        const QString edit = NomeElemento(pagina, Elemento::EditBancoFornecedor);
        for (const MembroSaidaConta& m : kSaidasConta)
            if (edit == QLatin1StringView(m.edit)) SaiContaBancoFornecedor(m);
    }
    // This exit can end in an abort, which would skip what follows, so it stands near the end.
    if (a.saidaBancoBoleto && boleto) SaiBoletoBancoFornecedor(*boleto);
    if (a.clicaTipoChave) ClicaTipoChaveBanrisul();
    // The lookup lists show the codes the arrangement or the adjustment wrote.
    MostraCodigosListas(pagina);
}

// Locks or frees the account fields according to the chosen key type.
void TF_Titulo_Pagar_Detalhe_Modalidade::ClicaTipoChaveBanrisul()
{
    QWidget* grupo = paginas.de(Pagina::Banrisul, Elemento::GrupoTipoChave);
    if (!grupo || !MainTable || !MainTable->active()) return;
    const QString tipo = MainTable->field(u"TIPO_CHAVE"_s).asString().trimmed();
    // A blank type is passed as "none chosen", together with whether the type group is enabled at
    // all.
    const bool editavel = ContaBanrisulEditavel(grupo->isEnabled(), tipo.isEmpty() ? std::nullopt : std::optional(tipo));
    // The last name in this list is the lookup button and the others are edits. With five names,
    // the loop below covers 0 to 3 and back() is the fifth. The list must not be empty, or back()
    // would have nothing to return.
    const std::vector<QString> nomes = EditsContaFornecedor(Pagina::Banrisul);
    for (size_t i = 0; i + 1 < nomes.size(); ++i) frame::HabilitaCampo(paginas.widget(nomes[i]), editavel);
    // The button is disabled directly: read-only, which HabilitaCampo gives the edits, has no
    // meaning for it.
    if (QWidget* botao = paginas.widget(nomes.back())) botao->setEnabled(editavel);
}

// Copies the row's PIX key or bank account into the supplier register, depending on the modality.
// It checks rights and data first, then reads the old values and replaces them in one transaction,
// and writes the audit entry after the commit. The payment row itself is not changed.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (!MainTable || !MainTable->active() || !MainTable->database()) return;
    if (platform::Messages::padrao(kPerguntaAtualizaFornecedor, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // Ends the handler as well as showing the message, since it aborts. The code after each call
    // relies on that and does not return by itself.
    const auto falha = [] {
        platform::Messages::padrao(kFalhaAtualizaFornecedor, QMessageBox::Warning, QMessageBox::Ok);
        platform::abortSilently();
    };
    platform::Query& q = *MainTable;
    const platform::Query* titulo = lista_.Q_TituloPagar;
    const QVariant fornecedor = titulo && titulo->active() && titulo->findField(u"CODIGO_FORNECEDOR"_s)
                                    ? titulo->field(u"CODIGO_FORNECEDOR"_s).value()
                                    : QVariant();
    // Refused without a supplier, in a read-only window, or for a user without the right to
    // update. The cheap tests come first, so the rights are read just when the others pass.
    if (fornecedor.isNull() || SomenteLeitura() || frame::LeDireitosPrograma(banco()).NO_Update) falha();
    // Decides which half of the register is updated. Key and account are not written together, so
    // updating one leaves the other as it was.
    const bool pix = AtualizaChavePixFornecedor(q.field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt(),
                                                q.field(u"MODALIDADE_PAGAMENTO"_s).asString());
    const auto texto = [&](const char* c) { return q.field(QString::fromLatin1(c)).asString().trimmed(); };
    platform::Params p{{u"fornecedor"_s, fornecedor}};
    QString sql;
    if (pix) {
        const QString recusa = RecusaChavePix(texto("TIPO_CHAVE"), texto("CHAVE_PIX"));
        // The user sees two messages here: first the reason the key was refused, then the general
        // failure text.
        if (!recusa.isEmpty()) {
            erro(recusa);
            falha();
        }
        sql = u"UPDATE /*PRG #6018 */ tulva_mat.fornecedor SET tipo_chave = :tipo_chave, chave_pix = :chave_pix "
              u"WHERE codigo_fornecedor = :fornecedor"_s;
        p.bind(u"tipo_chave"_s, texto("TIPO_CHAVE")).bind(u"chave_pix"_s, texto("CHAVE_PIX"));
    } else {
        // Branch and account are checked before anything is sent, so an incomplete account cannot
        // overwrite a complete one.
        if (!ContaFornecedorValida(texto("CODIGO_AGENCIA_FORNECEDOR"), texto("CONTA_CORRENTE_FORNECEDOR"))) falha();
        const QVariant bancoFornecedor = q.field(u"CODIGO_BANCO_FORNECEDOR"_s).value();
        sql = u"UPDATE /*PRG #6018 */ tulva_mat.fornecedor SET codigo_banco = :banco, codigo_agencia = :agencia, "
              u"digito_agencia = :digito_agencia, conta_corrente = :conta, digito_conta_corrente = :digito_conta "
              u"WHERE codigo_fornecedor = :fornecedor"_s;
        // A missing bank is stored as 0 and not as Null. The remaining values are the trimmed
        // texts of the row.
        p.bind(u"banco"_s, bancoFornecedor.isNull() || bancoFornecedor.toString().isEmpty() ? 0.0 : bancoFornecedor.toDouble())
            .bind(u"agencia"_s, texto("CODIGO_AGENCIA_FORNECEDOR"))
            .bind(u"digito_agencia"_s, texto("DIGITO_AGENCIA_FORNECEDOR"))
            .bind(u"conta"_s, texto("CONTA_CORRENTE_FORNECEDOR"))
            .bind(u"digito_conta"_s, texto("DIGITO_CONTA_FORNECEDOR"));
    }
    // The old data for the audit (whose row carries the user), read and replaced in one unit.
    const char* const colunas[] = {"codigo_banco", "codigo_agencia", "digito_agencia", "conta_corrente",
                                   "digito_conta_corrente", "tipo_chave", "chave_pix"};
    // Filled inside the transaction but used after it, so it is declared outside the block.
    QStringList antes;
    bool feito = false;
    try {
        // Without a commit the unit is not made permanent, and leaving the block is enough for
        // that. Every path that fails skips the commit.
        platform::Transaction t(banco());
        platform::Query velho(*MainTable->database());
        // FOR UPDATE locks the supplier until the transaction ends. Without it another user could
        // change the record between this read and the update, and the audit would show old values
        // that were not the ones replaced.
        velho.setSql(u"SELECT codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_chave, "
                     u"chave_pix FROM tulva_mat.fornecedor WHERE codigo_fornecedor = :fornecedor FOR UPDATE"_s);
        velho.bind(u"fornecedor"_s, fornecedor).open();
        if (!velho.eof()) {
            for (const char* c : colunas) antes << QString::fromLatin1(c) + u'=' + velho.field(QString::fromLatin1(c)).asString();
            // Exactly one supplier must be changed. Any other count is a failure, and the commit
            // below is skipped.
            feito = banco().execute(sql, p) == 1;
        }
        if (feito) t.commit();
    } catch (...) {
        // Whatever went wrong, including the commit itself, is turned into the one failure message
        // below. It is shown after the block, when the lock is no longer held by an open dialog.
        feito = false;
    }
    // Ends the handler, so the audit below is written for a committed change alone.
    if (!feito) falha();
    QStringList depois;
    // The new values come from the parameters that were sent, so the entry names just what was
    // updated: two items for a PIX key, five for an account. The supplier key is left out, as it
    // is already in the text.
    for (const platform::Param& x : p.items())
        if (x.name != u"fornecedor"_s) depois << x.name + u'=' + x.value.toString();
    frame::GravaLogAuditoria(banco(), objectName(), u"ATUALIZA FORNECEDOR"_s,
                             u"FORNECEDOR=%1 ANTES: %2 DEPOIS: %3"_s.arg(fornecedor.toString(), antes.join(u", "_s),
                                                                          depois.join(u", "_s)));
    // The confirmation belongs to the account data; after a PIX key the handler ends without one.
    if (!pix) platform::Messages::padrao(kDadosAtualizados, QMessageBox::Warning, QMessageBox::Ok);
}

// Finds the combo boxes a lookup fills: first those at fixed places on the page, then those whose
// names begin with the entry's prefix. A box found both ways is listed once, so it is not filled
// twice.
QList<QComboBox*> TF_Titulo_Pagar_Detalhe_Modalidade::ListasConsulta(Pagina p, const ConsultaModalidade& c) const
{
    QList<QComboBox*> listas;
    for (Elemento e : c.listas)
        if (auto* l = paginas.get<QComboBox>(NomeElemento(p, e))) listas << l;
    // The prefix search stays within the bank's own page, so boxes of the same naming on other
    // pages are not touched.
    if (QWidget* pagina = paginas.de(p, Elemento::PaginaBanco); c.prefixoLista && pagina)
        for (QComboBox* l : pagina->findChildren<QComboBox*>())
            if (l->objectName().startsWith(QLatin1StringView(c.prefixoLista)) && !listas.contains(l)) listas << l;
    return listas;
}

// Fills the code lists of a view-based page for the row's bank. They depend on the bank, so they
// are loaded again whenever MostraTabBanco shows a page.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasModalidade()
{
    const Pagina p = PaginaAtual();
    if (!PaginaVista(p) || !MainTable || !MainTable->database()) return;
    const QVariant bancoModalidade = MainTable->field(u"CODIGO_BANCO_MODALIDADE"_s).value();
    for (const ConsultaModalidade& c : kConsultasModalidade) {
        const QList<QComboBox*> listas = ListasConsulta(p, c);
        // Without a box to fill, the query is not run.
        if (listas.isEmpty()) continue;
        platform::Query q(*MainTable->database());
        q.setSql(QString::fromLatin1(c.sql));
        q.bind(u"codigo_banco"_s, bancoModalidade).open();
        for (QComboBox* l : listas) {
            // Clearing changes the current index. The signals are blocked so that this is not
            // taken for a choice.
            const QSignalBlocker bloqueio(l);
            l->clear();
        }
        // One pass over the result feeds all the boxes of the lookup. The code is trimmed before
        // it becomes item data, since that is what a choice stores in the row.
        for (; !q.eof(); q.next())
            for (QComboBox* l : listas)
                l->addItem(q.field(u"DESCRICAO"_s).asString(), q.field(QString::fromLatin1(c.coluna)).asString().trimmed());
    }
    // Filling the boxes lost their selections, so the row's codes are shown again at the end.
    MostraCodigosListas(p);
}

// Brings the lists in line with the row. The direction is from row to screen alone, so it may be
// called after any write.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCodigosListas(Pagina p)
{
    if (!MainTable || !MainTable->active()) return;
    for (const ConsultaModalidade& c : kConsultasModalidade) {
        const QString codigo = MainTable->field(QString::fromLatin1(c.coluna)).asString();
        for (QComboBox* l : ListasConsulta(p, c)) {
            QStringList codigos;
            for (int i = 0; i < l->count(); ++i) codigos << l->itemData(i).toString();
            // Declared inside the loop, so each box is blocked just while its own index is set.
            const QSignalBlocker bloqueio(l);
            l->setCurrentIndex(IndiceCodigoLista(codigos, codigo));
        }
    }
}

// Shows the page of the row's bank and prepares it: pages, lists, modality, arrangement. The order
// is fixed: the lists have to be filled before the row's modality can be found in them, and the
// arrangement reads the finished state.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const Pagina atual = PaginaAtual();
    {
        // Showing and hiding pages moves the current page: not a page the user chose.
        const QSignalBlocker bloqueio(PageControl1);
        // With no matching bank, atual equals none of the pages, and all of them are hidden.
        for (Pagina p : PaginasComModalidade()) MostraPagina(paginas.de(p, Elemento::PaginaBanco), p == atual);
        if (QWidget* pagina = paginas.de(atual, Elemento::PaginaBanco)) PageControl1->setCurrentWidget(pagina);
    }
    // Refills the lists for the bank now shown; without it they would keep the codes of the bank
    // shown before.
    AbreConsultasModalidade();
    // The page's modality list shows the row's code (its choice handler is not run: showing a
    // row changes nothing in it).
    if (auto* lista = paginas.get<QComboBox>(NomeElemento(atual, Elemento::ListaModalidade))) {
        const QSignalBlocker bloqueio(lista);
        // findData() gives -1 for a code that is not in the list, and setCurrentIndex(-1) then
        // shows no item, so the page does not suggest a modality the row does not have.
        lista->setCurrentIndex(lista->findData(MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString().trimmed()));
    }
    // Forgets the modality last arranged, so that the rules treat the page as new and not as an
    // unchanged one.
    V_ModalidadePagamento.clear();
    MostraFormaLancamento();
}

// Gathers the row, the title, the layout and the state of the screen, lets the free function of
// the same name decide, and applies the result. For the view-based pages that result asks for
// their own second stage. It is called after each change that can alter what the page should show.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamento()
{
    if (!MainTable || !MainTable->active()) return;
    EntradaDespacho e;
    for (const auto& f : MainTable->fields()) e.linha.insert(f->name().toUpper(), f->value());
    e.novaLinha = MainTable->state() == platform::DatasetState::Insert;
    e.titulo = TituloDaLista(lista_);
    e.leiautePagfor = leiaute_pagfor;
    if (auto* lista = paginas.get<QComboBox>(NomeElemento(Pagina::Santander, Elemento::ListaModalidade)))
        e.textoListaSantander = lista->currentText();
    if (MainTable->database()) e.empresaLocal = LeEmpresaLocal(*MainTable->database(), e.titulo.value(u"CODIGO_EMPRESA_LOCAL"_s));
    // Read just before the decision, so that it includes what earlier handlers showed or hid.
    e.tela = LeEstadoTela();
    AplicaArranjo(modality::MostraFormaLancamento(e));
}

// Fills the grid with the fields of the row's barcode type in the chosen layout. Without a page
// group or a barcode type it returns and leaves the grid as it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    const Pagina p = PaginaAtual();
    auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoLayout));
    if (!grupo || !MainTable) return;
    const QVariant tipo = MainTable->field(u"ID_TIPO_CODBAR"_s).value();
    if (tipo.isNull() || tipo.toString().isEmpty()) return;
    // An index of -1, meaning nothing chosen, is read as 0, the barcode. The layout is fetched
    // before the flag is set, so a failed read cannot leave the grid marked as being filled.
    const auto leiaute = LeLeiauteBoleto(banco(), tipo, TipoLeiaute(std::max(0, grupo->itemIndex())));
    // Filling the grid writes nothing back into the row.
    montandoGrid_ = true;
    try {
        PreencheGridBoleto(*Q_Grid, CamposGridBoleto(leiaute, *MainTable));
    } catch (...) {
        // If this were skipped after a failure, the flag would stay on, and values typed in the
        // grid would no longer reach the row.
        montandoGrid_ = false;
        throw;
    }
    montandoGrid_ = false;
}

// Passes the grid's values to the row. The grid's own events ask for the narrower write with
// false; AntesDeGravar asks for all fields, so nothing decoded is left out when the row is saved.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    if (MainTable) modality::SetaValorCampoBoleto(*Q_Grid, *MainTable, todosCampos);
}

// Splits the code in the page's edit into the row's columns by the layout of the barcode type,
// then shows the result in the grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    const Pagina p = PaginaAtual();
    auto* edit = paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditCodigoBarra));
    auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoLayout));
    // An empty edit or a lone "!" counts as no code, and the method ends without a message.
    if (!edit || !grupo || !MainTable || edit->text().isEmpty() || edit->text() == u"!") return;
    const auto leiaute = LeLeiauteBoleto(banco(), MainTable->field(u"ID_TIPO_CODBAR"_s).value(),
                                         TipoLeiaute(std::max(0, grupo->itemIndex())));
    // The rule asks for the type of each target column through the function it is given, so it can
    // convert the pieces without access to the dataset.
    const DivisaoCodigo d =
        DivideCodigoBarra(edit->text(), leiaute, [this](const QString& c) { return TipoCampoDe(*MainTable, c); });
    // A refusal is shown but not aborted, so the grid is rebuilt below in either case. Refusal and
    // writes exclude each other: a code that does not fit changes no column.
    if (!d.recusa.isEmpty()) erro(d.recusa);
    else if (!d.escritas.empty()) {
        // The row is put into edit just when there is something to write. A split that yields
        // nothing leaves it unmodified.
        if (!edicao(*MainTable)) MainTable->edit();
        AplicaEscritasLinha(*MainTable, d.escritas);
    }
    MontaGridCamposBoleto();
}

// Tells whether the page is set to the typed line and not the barcode. A missing group counts as
// barcode.
bool TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelEscolhida(const MembroCodigoBoleto& membro) const
{
    const auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(membro.radio));
    return grupo && grupo->itemIndex() == int(TipoLeiaute::LinhaDigitavel);
}

// Common end of leaving the edit and of pressing Enter in it. A message ends it: box, focus,
// abort, so nothing is written for a refused code. Otherwise the writes come first and the split
// after them.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaDecisaoCodigo(QLineEdit& edit, const MembroCodigoBoleto& membro,
                                                             const DecisaoCodigoBoleto& d)
{
    if (!d.mensagem.isEmpty()) {
        if (d.caixaAdvertencia)
            platform::Messages::padrao(d.mensagem, QMessageBox::Warning, QMessageBox::Ok,
                                       QString::fromUtf8(kTituloAdvertencia));
        else
            erro(d.mensagem);
        // Some refusals concern the supplier's bank and not the code, and send the focus there.
        // That control may be absent, hence the test before it is used.
        QWidget* foco = d.focoBancoFornecedor ? paginas.widget(QString::fromLatin1(membro.bancoFornecedor)) : &edit;
        if (foco) foco->setFocus();
        platform::abortSilently();
    }
    if (!d.escritas.empty() && MainTable) {
        if (!edicao(*MainTable)) MainTable->edit();
        for (const Escrita& e : d.escritas) Escreve(e.coluna, e.valor);
    }
    // The split reads the barcode type and the fields from the row, so it follows the writes.
    // Leaving the edit and Enter differ in whether their decision asks for it.
    if (d.corta) SetarCodBarraBoleto();
}

// Checks the code when the edit is left. The table entry is found by the edit's object name, so a
// control without an entry is ignored.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoBoleto(QLineEdit& edit)
{
    const MembroCodigoBoleto* m = MembroCodigoBoletoDoEdit(edit.objectName());
    if (!m || !MainTable || !MainTable->active()) return;
    QString fornecedor;
    // The bank is taken as shown in its edit. For an entry without such an edit the rule gets an
    // empty text.
    if (m->bancoFornecedor)
        if (auto* b = paginas.get<QLineEdit>(QString::fromLatin1(m->bancoFornecedor))) fornecedor = b->text();
    AplicaDecisaoCodigo(edit, *m,
                        modality::SaiCodigoBoleto(*m, edit.text(), MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString(),
                                                  LinhaDigitavelEscolhida(*m), fornecedor));
}

// Enter's counterpart of SaiCodigoBoleto. It passes no supplier bank, as the rule for Enter does
// not take one.
void TF_Titulo_Pagar_Detalhe_Modalidade::EnterCodigoBoleto(QLineEdit& edit)
{
    const MembroCodigoBoleto* m = MembroCodigoBoletoDoEdit(edit.objectName());
    if (!m || !MainTable || !MainTable->active()) return;
    AplicaDecisaoCodigo(edit, *m,
                        modality::EnterCodigoBoleto(*m, edit.text(), MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString(),
                                                    LinhaDigitavelEscolhida(*m)));
}

// The title's issue date, or a null QDate when there is no active title. The bill rules take it
// along with the code.
QDate TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoTitulo() const
{
    const platform::Query* t = lista_.Q_TituloPagar;
    return t && t->active() ? t->field(u"DATA_EMISSAO"_s).value().toDate() : QDate();
}

// Decides which of the bill's fields can be typed: the barcode in mode "B", the four blocks in
// mode "L", and the due date and value according to the code already in the row. It does nothing
// for a bank without such a sub-page.
void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutContasTributos(const QString& modo)
{
    if (!MainTable || !MainTable->active()) return;
    const MembroContaTributo* m = MembroContaTributoDoBanco(MainTable->field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt());
    if (!m) return;
    const EstadoContaTributo e =
        modality::LayoutContasTributos(modo, MainTable->field(u"CODIGO_BARRA_BOLETO"_s).asString(), EmissaoTitulo());
    // Read-only in the grey of menus and skipped by Tab, or editable and white.
    const auto leitura = [this](const char* nome, bool somenteLeitura) {
        // HabilitaCampo takes "editable" where the state says "read-only", so the value is turned
        // round in this one place.
        frame::HabilitaCampo(paginas.widget(QString::fromLatin1(nome)), !somenteLeitura);
    };
    leitura(m->codigo, e.codigoSomenteLeitura);
    for (const char* b : m->blocos) leitura(b, e.blocosSomenteLeitura);
    leitura(m->vencimento, e.vencimentoSomenteLeitura);
    leitura(m->valor, e.valorSomenteLeitura);
}

// Common end of the bill barcode's and the blocks' exits. As in AplicaDecisaoCodigo, a message
// leads to the focus and an abort, and nothing is written.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaDecisaoContaTributo(const MembroContaTributo& m, QWidget* remetente,
                                                                  const DecisaoContaTributo& d)
{
    if (!d.mensagem.isEmpty()) {
        platform::Messages::padrao(d.mensagem, d.aviso ? QMessageBox::Warning : QMessageBox::Critical);
        QWidget* foco = nullptr;
        // The rule names the place in general terms, and it is turned into a control here.
        // Remetente is the control being left, which for a block is that very block.
        switch (d.foco) {
        case DecisaoContaTributo::Foco::Remetente: foco = remetente; break;
        case DecisaoContaTributo::Foco::Codigo: foco = paginas.widget(QString::fromLatin1(m.codigo)); break;
        case DecisaoContaTributo::Foco::Bloco1: foco = paginas.widget(QString::fromLatin1(m.blocos[0])); break;
        case DecisaoContaTributo::Foco::Nenhum: break;
        }
        if (foco) foco->setFocus();
        platform::abortSilently();
    }
    // A decision without writes changes nothing, and the due date keeps its present lock as well.
    if (d.escritas.empty() || !MainTable) return;
    if (!edicao(*MainTable)) MainTable->edit();
    for (const Escrita& e : d.escritas) Escreve(e.coluna, e.valor);
    // A due date the barcode carries cannot be changed; a bill without one is dated by hand.
    frame::HabilitaCampo(paginas.widget(QString::fromLatin1(m.vencimento)), !d.travaVencimento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoContaTributo(const MembroContaTributo& m)
{
    if (!MainTable || !MainTable->active()) return;
    // The code is read from the column and not from the edit, so the typed text has to have
    // reached the row before this runs.
    AplicaDecisaoContaTributo(m, paginas.widget(QString::fromLatin1(m.codigo)),
                              modality::SaiCodigoContaTributo(m, MainTable->field(u"CODIGO_BARRA_BOLETO"_s).asString(),
                                                              EmissaoTitulo()));
}

// Checks one block when it is left. The texts of all four are passed, because the rule may need
// the complete line. indice has to be 0 to 3, as it is used to pick the block that gets the focus
// back.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBlocoContaTributo(const MembroContaTributo& m, int indice)
{
    if (!MainTable || !MainTable->active()) return;
    std::array<QString, 4> blocos;
    for (size_t i = 0; i < 4; ++i)
        if (auto* e = paginas.get<QLineEdit>(QString::fromLatin1(m.blocos[i]))) blocos[i] = e->text();
    const auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(m.radio));
    // The choice is passed on, so the rule can treat blocks left in barcode mode differently from
    // blocks being typed.
    const bool linha = grupo && grupo->itemIndex() == 1;
    AplicaDecisaoContaTributo(m, paginas.widget(QString::fromLatin1(m.blocos[size_t(indice)])),
                              modality::SaiBlocoContaTributo(m, linha, indice, blocos, EmissaoTitulo()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheModalidadeBB(int item, const QString& texto)
{
    if (!MainTable || !MainTable->active() || item < 0) return;
    platform::Query& q = *MainTable;
    // Done before the state is tested below: a row in browse becomes Edit, while a new one stays
    // Insert and still gets the defaults for new rows.
    if (!edicao(q)) q.edit();
    q.field(u"DESCRICAO_MODALIDADE"_s).setValue(texto);
    for (const Escrita& e : SetaModalidadeBB(q.field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt(), item,
                                             q.state() == platform::DatasetState::Insert))
        Escreve(e.coluna, e.valor);
    // Follows the writes, as the page is arranged for the code they stored.
    MostraFormaLancamento();
}

// Carries out a choice in a fixed-list page by its table. The order is: description, decision,
// writes, messages, sub-page, arrangement. The two lookups a choice may need are passed as
// functions, so they cost a read just when the rule uses them.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheModalidade(const Escolhedor& escolhedor, int item)
{
    if (!MainTable || !MainTable->active() || item < 0) return;
    platform::Query& q = *MainTable;
    if (!edicao(q)) q.edit();
    const Codigos& lista = Modalidades(BancoDaPagina(escolhedor.pagina), leiaute_pagfor);
    // The text is stored when the item is in the code list of the bank. For an index beyond it the
    // description stays, and the chooser's table still decides the rest.
    if (size_t(item) < lista.size()) q.field(u"DESCRICAO_MODALIDADE"_s).setValue(lista[size_t(item)].texto);
    EntradaEscolha e;
    e.item = item;
    e.novaLinha = q.state() == platform::DatasetState::Insert;
    e.edicao = true;
    // Copied after the description was stored, so the rule sees the row as it now stands.
    for (const auto& f : q.fields()) e.linha.insert(f->name().toUpper(), f->value());
    const platform::Query* titulo = lista_.Q_TituloPagar;
    if (titulo && titulo->active() && titulo->findField(u"OBSERVACAO_PAGFOR"_s))
        e.observacaoPagfor = titulo->field(u"OBSERVACAO_PAGFOR"_s).asString();
    const auto bancoDoFornecedor = [this, &q]() -> std::optional<BancoCredito> {
        const auto b = BancoFornecedorPadrao(banco(), q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value(),
                                             q.field(u"ID_TITULO_PAGAR_MODALIDADE"_s).value());
        // Three outcomes have to be told apart: nothing returned, so the rule has no bank to
        // apply; a bank of 0, which becomes a Null code with an empty name and clears the row's;
        // and a real code with its name.
        if (!b) return std::nullopt;
        // None of the three has a bank: the row's is cleared, with its name.
        const QVariant codigo = b->toDouble() == 0 ? QVariant() : *b;
        return BancoCredito{codigo, NomeBanco(codigo)};
    };
    const DecisaoEscolha d = Escolhe(escolhedor, e, bancoDoFornecedor, [this] { return ChaveDoTitulo(); });
    // The writes precede the messages, so the row is complete while a dialog is open.
    for (const Escrita& w : d.escritas) Escreve(w.coluna, w.valor);
    for (const MensagemEscolha& m : d.mensagens)
        platform::Messages::padrao(m.texto, m.advertencia ? QMessageBox::Warning : QMessageBox::Information, QMessageBox::Ok,
                                   m.titulo);
    // PaginaBanco stands for "no sub-page to activate" here, since it is the bank's own page and
    // not one of its sub-pages.
    if (QWidget* sub = d.subPaginaAtiva == Elemento::PaginaBanco ? nullptr : paginas.de(escolhedor.pagina, d.subPaginaAtiva))
        if (QTabWidget* abas = AbasDe(sub)) abas->setCurrentWidget(sub);
    if (d.abaConta) MostraPagina(paginas.de(escolhedor.pagina, Elemento::SubCC), *d.abaConta);
    // Runs after the tabs above were set, so the general arrangement can still correct them for
    // the new code.
    MostraFormaLancamento();
}

// Used by the two pages that arrange themselves without the chooser tables. It stores the item's
// text and code, then applies the page's own arrangement.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheModalidadePropria(Pagina pagina, int item)
{
    if (!MainTable || !MainTable->active() || item < 0) return;
    platform::Query& q = *MainTable;
    // The layout matters for one of the two pages; for the other an empty one is passed.
    const Codigos& lista = Modalidades(BancoDaPagina(pagina), pagina == Pagina::BradescoPagfor ? leiaute_pagfor : QString());
    // Tested before edit(), so an item without an entry does not put the row into edit.
    if (size_t(item) >= lista.size()) return;
    if (!edicao(q)) q.edit();
    const Codigo& escolhido = lista[size_t(item)];
    q.field(u"DESCRICAO_MODALIDADE"_s).setValue(escolhido.texto);
    // An item without a code changes the description alone. The page keeps the arrangement of the
    // former modality.
    if (escolhido.codigo.isEmpty()) return;
    q.field(u"MODALIDADE_PAGAMENTO"_s).setValue(escolhido.codigo);
    QVariantMap linha;
    for (const auto& f : q.fields()) linha.insert(f->name().toUpper(), f->value());
    const bool nova = q.state() == platform::DatasetState::Insert;
    // The last argument says whether a stored row is being shown. Here it is false, as the user
    // has just chosen, and the defaults of the choice apply; FormShow passes true.
    AplicaArranjoProprio(pagina, pagina == Pagina::Hsbc ? ArranjaHsbc(escolhido.codigo, linha, nova, false)
                                                        : ArranjaPagfor(escolhido.codigo, linha, nova, false));
}

// Applies the arrangement of a page that arranges itself. Tabs are shown first so that the active
// one can be brought forward, and the writes come before the exits, which read the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaArranjoProprio(Pagina pagina, const ArranjoProprio& a)
{
    // A code that is not in the page's list changes nothing, and the page stays as it was.
    if (!a.listado) return;
    if (a.subPaginasVisiveis)
        if (QWidget* sub = paginas.de(pagina, Elemento::SubPaginas)) sub->setVisible(true);
    for (const auto& [nome, visivel] : a.abas) MostraPagina(paginas.widget(nome), visivel);
    if (QWidget* sub = paginas.widget(a.subPaginaAtiva))
        if (QTabWidget* abas = AbasDe(sub)) {
            // Caption and activation apply to the same tab, so both need the sub-page to belong to
            // a tab control.
            abas->setCurrentWidget(sub);
            if (a.legenda) abas->setTabText(abas->indexOf(sub), *a.legenda);
        }
    for (const auto& [nome, editavel] : a.editaveis)
        if (QWidget* w = paginas.widget(nome)) frame::HabilitaCampo(w, editavel);
    // A control shown or hidden with its caption.
    for (const auto& [nome, visivel] : a.visiveis)
        if (QWidget* w = paginas.widget(nome)) {
            w->setVisible(visivel);
            // The caption is recognised by being the control's buddy, and is looked for among its
            // direct siblings. A label without a buddy would stay visible beside a hidden control.
            if (w->parentWidget())
                for (QLabel* rotulo : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    if (rotulo->buddy() == w) rotulo->setVisible(visivel);
        }
    for (const auto& [nome, habilitado] : a.habilitados)
        if (QWidget* w = paginas.widget(nome)) w->setEnabled(habilitado);
    for (const Escrita& e : a.escritas) Escreve(e.coluna, e.valor);
    // The exits are given by the name of their edit, which is looked up in both tables. They are
    // run by hand because the bank was set from code.
    for (const QString& edit : a.saidas) {
        for (const MembroSaidaConta& m : kSaidasConta)
            if (edit == QLatin1StringView(m.edit)) SaiContaBancoFornecedor(m);
        for (const MembroSaidaBoleto& m : kSaidasBoleto)
            if (edit == QLatin1StringView(m.edit)) SaiBoletoBancoFornecedor(m);
    }
    // Comes last because it reads CAMPO_LIVRE, which the writes above may have set.
    if (a.tipoDocTed) TipoDocTedClick();
}

// Shows one of two purpose groups, the row's own or the title's, according to the type stored in
// CAMPO_LIVRE. They take opposite values, so one is hidden whenever the other is shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoDocTedClick()
{
    if (!MainTable || !MainTable->active()) return;
    const bool daLinha = FinalidadeDocVisivel(MainTable->field(u"CAMPO_LIVRE"_s).value());
    if (QWidget* finalidade = paginas.widget(NomePagfor("FINALIDADE_DOC", "DOC", "rg"))) finalidade->setVisible(daLinha);
    if (QWidget* finalidade = paginas.widget(kFinalidadeTituloDocTed)) finalidade->setVisible(!daLinha);
}

// Applies the choice of the clearing channel: the PIX controls are enabled or disabled, the row's
// columns written, and the choice refused with a message if it does not fit the modality.
void TF_Titulo_Pagar_Detalhe_Modalidade::CompensacaoBanrisulClick()
{
    if (!MainTable || !MainTable->active()) return;
    auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(Pagina::Banrisul, Elemento::GrupoCompensacao));
    if (!grupo) return;
    const DecisaoCompensacaoBanrisul d = ClicaCompensacaoBanrisul(
        grupo->isEnabled(), grupo->itemIndex(), MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString(), edicao(*MainTable));
    // Unset when the choice has no bearing on the PIX controls; they then keep their state.
    if (d.pixHabilitado) {
        for (Elemento e : {Elemento::PainelPix, Elemento::GrupoTipoChave, Elemento::GrupoTipoContaPix})
            if (QWidget* w = paginas.de(Pagina::Banrisul, e)) w->setEnabled(*d.pixHabilitado);
        // The memo is made read-only instead of disabled, so a key already entered can still be
        // read.
        if (QWidget* chave = paginas.de(Pagina::Banrisul, Elemento::MemoChave)) frame::HabilitaCampo(chave, *d.pixHabilitado);
    }
    // Done before the refusal, so that the writes which belong to a refused choice reach the row
    // ahead of the abort.
    for (const auto& [coluna, valor] : d.escritas) Escreve(coluna, valor);
    if (d.recusa) {
        platform::Messages::padrao(kSomentePixBanrisul, QMessageBox::Information, QMessageBox::Ok,
                                   QString::fromUtf8(kTituloOpcaoIndisponivel));
        platform::abortSilently();
    }
}

// Adapts the caption beside the barcode edit to the chosen layout. The table may list labels of
// several pages for one group, and all of them follow it.
void TF_Titulo_Pagar_Detalhe_Modalidade::LegendaLeiauteBoleto(Pagina pagina)
{
    const MembroLeiaute* m = LeiauteDe(pagina);
    const auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(pagina, Elemento::GrupoTipoLayout));
    if (!m || !grupo) return;
    for (Pagina r : m->rotulos)
        if (auto* rotulo = paginas.get<QLabel>(NomeElemento(r, Elemento::RotuloCodigoBarra)))
            rotulo->setText(LegendaLeiaute(grupo->itemIndex()));
}

// Opens the reader with the settings of this station. A failure is reported but does not stop the
// window from being shown, since codes can also be typed.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor()
{
    try {
        if (frame::AbreLeitorEstacao(banco(), *ComPortLeitor) == frame::ResultadoLeitor::Falha) erro(frame::kFalhaLeitor);
    } catch (const platform::Abort&) {
        // Kept apart from the general handler, which would otherwise turn a silent abort into the
        // reader's failure message.
        throw;
    } catch (const std::exception&) {
        // An exception may leave the port half set up, so it is closed before the message is
        // shown.
        ComPortLeitor->fecha();
        erro(frame::kFalhaLeitor);
    }
}

// Prepares the window for the row it is about to show. The order carries the result: declared
// state first, then the bank's page, resets, arrangements and defaults, and the locks at the end.
// A lock placed earlier would be undone by the arrangement, and a default placed later could miss
// the checks that depend on it.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow()
{
    if (!MainTable) return;
    platform::Query& q = *MainTable;
    // Every control as declared: what an earlier row locked or hid is the page's again.
    RestauraEstadoDeclarado();
    // Remembered so that DBEdit2Exit can tell a changed paying bank from one that was merely
    // tabbed through.
    bancoPagadorMostrado_ = q.field(u"CODIGO_BANCO_MODALIDADE"_s).value();
    FirstTabField = DBEdit2;
    B_Novo->setEnabled(lista_.utiliza_devolucao == 0);
    // A stored row brings its layout along. For a new one the layout is set when the paying bank
    // is entered, in DBEdit2Exit.
    if (q.state() == platform::DatasetState::Edit) leiaute_pagfor = q.field(u"LEIAUTE_PAGFOR"_s).asString();
    MostraPagina(paginas.de(Pagina::Itau, Elemento::PainelPagador), false);
    MostraTabBanco();
    // Setting the focus is tried just when the edit can take it.
    if (DBEdit2->isEnabled() && DBEdit2->isVisible()) DBEdit2->setFocus();
    // Closed after MostraTabBanco, whose arrangement may have filled it, so that the window opens
    // without fields left from a former row.
    Q_Grid->close();
    // The barcode entries emptied and their layout groups back on the barcode (the row keeps the
    // fields the codes were split into). The view-based banks' entries keep their text, and only
    // SICOOB's layout group among them is reset.
    for (Pagina p : PaginasComModalidade()) {
        const bool pelaVisao = p == Pagina::Banrisul || p == Pagina::Safra || p == Pagina::Sofisa;
        if (!pelaVisao && p != Pagina::Sicoob)
            if (auto* edit = paginas.get<QLineEdit>(NomeElemento(p, Elemento::EditCodigoBarra))) edit->clear();
        if (pelaVisao) continue;
        // Set just when it differs, which avoids change events from a group that is already in
        // place. The caption is brought up to date in any case.
        if (auto* grupo = paginas.get<platform::DBRadioGroup>(NomeElemento(p, Elemento::GrupoTipoLayout)))
            if (grupo->itemIndex() != 0) grupo->setItemIndex(0);
        LegendaLeiauteBoleto(p);
    }
    // The bill sub-pages' groups of Santander, Bradesco CNAB 240 and SICOOB back on the barcode too
    // (Banrisul's and Sofisa's keep their choice).
    for (int banco : {33, 237, 756})
        if (auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(MembroContaTributoDoBanco(banco)->radio)))
            if (grupo->itemIndex() != 0) grupo->setItemIndex(0);
    // The Bradesco PAGFOR and HSBC pages arranged for the stored code, without the lists' defaults.
    {
        QVariantMap linha;
        for (const auto& f : q.fields()) linha.insert(f->name().toUpper(), f->value());
        const QString mod = q.field(u"MODALIDADE_PAGAMENTO"_s).asString();
        const bool nova = q.state() == platform::DatasetState::Insert;
        const auto visivel = [this](Pagina p) {
            QWidget* w = paginas.de(p, Elemento::PaginaBanco);
            QTabWidget* abas = AbasDe(w);
            return abas && abas->isTabVisible(abas->indexOf(w));
        };
        // The two pages exclude each other, as one bank page is visible at a time. The layout test
        // is needed because the CNAB 240 layout has a page and rules of its own.
        if (visivel(Pagina::BradescoPagfor) && leiaute_pagfor != QString::fromLatin1(kLeiauteCnab240))
            AplicaArranjoProprio(Pagina::BradescoPagfor, ArranjaPagfor(mod, linha, nova, true));
        else if (visivel(Pagina::Hsbc))
            AplicaArranjoProprio(Pagina::Hsbc, ArranjaHsbc(mod, linha, nova, true));
    }
    // Hidden after the arrangement above and before MostraFormaLancamento below, which can show it
    // again if the row needs it.
    MostraPagina(paginas.de(Pagina::Bradesco240, Elemento::SubPIX), false);
    if (edicao(q)) {
        // Left unset when the list has no chosen item, so the rule can tell that from item 0.
        std::optional<int> item;
        if (auto* lista = paginas.get<QComboBox>(NomeElemento(Pagina::Brasil, Elemento::ListaModalidade)))
            if (lista->currentIndex() >= 0) item = lista->currentIndex();
        for (const Escrita& e : SetaModalidadeBB(q.field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt(), item,
                                                 q.state() == platform::DatasetState::Insert))
            Escreve(e.coluna, e.valor);
    }
    // The general arrangement runs after the page-specific steps, so it works with the codes and
    // descriptions they wrote.
    MostraFormaLancamento();
    // The row's bill sub-page in the mode its group shows.
    if (const MembroContaTributo* m = MembroContaTributoDoBanco(q.field(u"CODIGO_BANCO_MODALIDADE"_s).value().toInt()))
        if (const auto* grupo = paginas.get<platform::DBRadioGroup>(QString::fromLatin1(m->radio)))
            LayoutContasTributos(grupo->itemIndex() == 1 ? u"L"_s : u"B"_s);
    const bool nova = q.state() == platform::DatasetState::Insert;
    if (nova) {
        // The supplier register's bank data into the empty fields, in one bound read; a failed
        // read leaves the fields as they are.
        try {
            // Builds the column list from the table, for instance "A, B, C" from three entries, so
            // a new default needs just a new table entry and still costs one read.
            QString colunas;
            for (const PadraoFornecedor& p : kPadroesFornecedor)
                colunas += (colunas.isEmpty() ? u""_s : u", "_s) + QString::fromLatin1(p.colunaFornecedor);
            const QVariant fornecedor = lista_.Q_TituloPagar->field(u"CODIGO_FORNECEDOR"_s).value();
            if (const auto r = frame::BuscaRegistro(banco(), u"TULVA_MAT.FORNECEDOR"_s, colunas, u"CODIGO_FORNECEDOR"_s, fornecedor)) {
                QVariantMap linha, registro;
                for (const auto& f : q.fields()) linha.insert(f->name().toUpper(), f->value());
                for (const platform::Param& c : r->items()) registro.insert(c.name.toUpper(), c.value);
                // The rule gets both maps and returns writes for fields that are still empty, so a
                // value set earlier for the new row is kept.
                for (const Escrita& e : PadroesFornecedor(linha, registro)) Escreve(e.coluna, e.valor);
            }
        } catch (const std::exception&) {
        }
    }
    // Columns of the PIX key that do not belong to the row's modality are cleared. Whether the row
    // is new is passed along, since the rule may treat a stored one differently.
    for (const Escrita& e : LimpezaPix(q.field(u"MODALIDADE_PAGAMENTO"_s).asString(), nova)) Escreve(e.coluna, e.valor);
    const QVariant favorecido = lista_.Q_TituloPagar->field(u"CODIGO_FAVORECIDO"_s).value();
    // Updating the supplier register is offered when the title has no favoured party, which means
    // a code that is Null, empty or 0. With another payee, the row's account would not be the
    // supplier's.
    B_AtualizaCadForn->setEnabled(favorecido.isNull() || favorecido.toString().isEmpty() || favorecido.toDouble() == 0);
    ConfiguraLeitor();
    // An unset function counts as "not closed". The test stands after the arrangements because
    // they enable controls, and disabling them earlier would be undone.
    if (NotaEntradaFechada && NotaEntradaFechada()) {
        frame::HabilitaControles(PageControl1, false);
        for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(SpeedButton7),
                           static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_AtualizaCadForn),
                           static_cast<QWidget*>(B_Leitor)})
            w->setEnabled(false);
    }
    // A Null code converts to 0 and so does not lock anything.
    if (favorecido.toDouble() > 0) {
        for (Pagina p : PaginasComModalidade())
            if (DesabilitaBuscaBancoDoFavorecido(p))
                if (QWidget* b = paginas.de(p, Elemento::BotaoBancoFornecedor)) b->setEnabled(false);
        const QList<platform::DBEdit*> edits = findChildren<platform::DBEdit*>();
        for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
            platform::DBEdit* e = *it;
            // The column decides and not the control's name, so the edits of all banks' pages that
            // are bound to the payee are covered.
            if (kColunasFavorecido.contains(e->dataField().toUpper())) e->setReadOnly(true);
            // Applies to every read-only edit found, not just those locked in the line above, so
            // that all of them look alike.
            if (e->isReadOnly()) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Base, palette().color(QPalette::Button));
                e->setPalette(pal);
            }
        }
        // Groups have no read-only state, so the payee's person type is disabled instead.
        for (platform::DBRadioGroup* g : findChildren<platform::DBRadioGroup*>())
            if (g->dataField().toUpper() == u"TIPO_PESSOA_FAVORECIDO") g->setEnabled(false);
    }
    // Set at the end, so the first exit from a bill's bank edit compares with the bank the row
    // really holds after all the defaults.
    NovoCodBanco = q.field(u"CODIGO_BANCO_FORNECEDOR"_s).value().toDouble();
}

// Gives a new row its key, its title and its starting values. It works on the dataset it is handed
// and on that one's connection, not on MainTable, so it does not depend on the window being shown
// for the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::DepoisDeInserir(platform::Query& linha, const titles::TotaisModalidadeTitulo& totais)
{
    platform::Connection& conexao = linha.database()->connection();
    const platform::Query& titulo = *lista_.Q_TituloPagar;
    linha.field(u"ID_TITULO_PAGAR_MODALIDADE"_s).setValue(frame::ProximoSequencial(conexao, u"TULVA_FIN.SQ_TITULO_PAGAR_MODALIDADE"_s));
    linha.field(u"SEQUENCIAL_TITULO_PAGAR"_s).setValue(titulo.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value());
    // Code and description are set as a pair, because the description is stored in the row and is
    // not derived when it is displayed.
    linha.field(u"MODALIDADE_PAGAMENTO"_s).setValue(u"01"_s);
    linha.field(u"DESCRICAO_MODALIDADE"_s).setValue(u"Crédito Conta Corrente"_s);
    for (const QString& c : {u"VALOR_RECEITA_BRUTA_ACUMULADA"_s, u"PAGAMENTO_FGTS"_s, u"VALOR_OUTRAS_ENTIDADES"_s})
        linha.field(c).setValue(0);
    linha.field(u"CODIGO_INDICE"_s).setValue(1);
    // For example, with an updated value of 1000, rows totalling 600 and 200 of those already
    // paid, 600 - 200 = 400 is still planned, so the new row starts with 1000 - 400 = 600.
    linha.field(u"VALOR"_s).setValue(
        ValorNovaLinha(titulo.field(u"VALOR_ATUALIZADO"_s).asFloat(), totais.valorTotal, totais.valorModalidadeBaixada));
    const QVariant conta = frame::BuscaValor(conexao, u"tulva_mat.fornecedor"_s, u"tipo_conta"_s, u"codigo_fornecedor"_s,
                                             titulo.field(u"CODIGO_FORNECEDOR"_s).value());
    // Just a register value of "2", blanks ignored, gives "2". Anything else, including a supplier
    // that is not found, gives "1".
    linha.field(u"TIPO_CONTA"_s).setValue(conta.toString().trimmed() == u"2" ? u"2"_s : u"1"_s);
}

// Checks the row just before it is written and either completes it or stops the save. The rules
// get copies of the row and of the title's amounts, so a refusal has changed nothing but the
// boleto fields taken from the grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::AntesDeGravar(platform::Query& linha, const titles::TotaisModalidadeTitulo& totais)
{
    // The boleto fields decoded into the grid go into the row before the row is checked.
    if (MainTable == &linha) SetaValorCampoBoleto(true);
    const platform::Query& titulo = *lista_.Q_TituloPagar;
    // A column the title query does not have counts as 0, so the checks can run on a title opened
    // with fewer columns.
    const auto valorTitulo = [&](const QString& c) { return titulo.findField(c) ? titulo.field(c).asFloat() : 0.0; };
    ContextoLinhaModalidade c;
    c.insercao = linha.state() == platform::DatasetState::Insert;
    // The stored amount, needed when editing: the total already contains this row, and the checks
    // have to take its old value into account before adding the new one.
    c.valorAnterior = linha.field(u"VALOR"_s).oldValue().toDouble();
    c.valorTotal = totais.valorTotal;
    c.valorModalidadeBaixada = totais.valorModalidadeBaixada;
    c.valorLiquido = valorTitulo(u"VALOR_LIQUIDO"_s);
    c.valor = valorTitulo(u"VALOR"_s);
    c.valorAberto = valorTitulo(u"VALOR_ABERTO"_s);
    c.valorAtualizado = valorTitulo(u"VALOR_ATUALIZADO"_s);
    // A missing setting is read as 0, so documents are validated just where the setting is
    // explicitly 1.
    c.validarCnpjCpf = platform::valueOrZero(frame::LeConfig(linha.database()->connection(), u"validar_cnpj_cpf"_s)) == 1;
    c.leiautePagfor = leiaute_pagfor;
    QVariantMap colunas;
    for (const auto& f : linha.fields()) colunas.insert(f->name().toUpper(), f->value());
    const DecisaoLinhaModalidade d = ChecaLinhaModalidade(colunas, c);
    if (d.recusa) {
        const RecusaLinhaModalidade& r = *d.recusa;
        platform::Messages::padrao(r.mensagem, r.dialogo == RecusaLinhaModalidade::Dialogo::Erro ? QMessageBox::Critical
                                                                                                : QMessageBox::Warning);
        QWidget* foco = nullptr;
        // The refusal names a place in general terms, and it is looked up on the BradescoPagfor
        // page. For the amount, the edit is found by its column.
        if (r.foco == RecusaLinhaModalidade::Foco::Modalidade) foco = paginas.de(Pagina::BradescoPagfor, Elemento::ListaModalidade);
        if (r.foco == RecusaLinhaModalidade::Foco::Valor)
            if (QWidget* pagina = paginas.de(Pagina::BradescoPagfor, Elemento::PaginaBanco))
                for (platform::DBEdit* e : pagina->findChildren<platform::DBEdit*>())
                    if (e->dataField().compare(u"VALOR"_s, Qt::CaseInsensitive) == 0) foco = e;
        // If the page with that control is not in front, the focus stays where it is and the
        // message alone tells the user what to correct.
        if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
        // Stops the save before the writes below. The row stays open with the values the user
        // typed.
        platform::abortSilently();
    }
    // Writes for columns this dataset does not carry are skipped, so the same rules serve row
    // queries with different column lists.
    for (const Escrita& e : d.escritas)
        if (linha.findField(e.coluna)) linha.field(e.coluna).setValue(e.valor);
}

// The last check of the PIX key before saving. It reads the row and not the memo, so it also
// covers a key that was filled from the supplier register and never passed through the memo's
// exit.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereChavePix()
{
    if (!MainTable) return;
    const QString recusa =
        RecusaChavePix(MainTable->field(u"TIPO_CHAVE"_s).asString(), MainTable->field(u"CHAVE_PIX"_s).asString());
    if (!recusa.isEmpty()) {
        erro(recusa);
        platform::abortSilently();
    }
    const QString chave = MainTable->field(u"CHAVE_PIX"_s).asString();
    // Brought to capitals here as well, for the same reason. An unchanged key is not written
    // again.
    if (chave != chave.toUpper()) Escreve(u"CHAVE_PIX"_s, chave.toUpper());
}

// Adds one check in front of the inherited save: on the page with the clearing channel, channel,
// modality and key have to fit together. The abort keeps the inherited save from running.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    if (MainTable && PaginaAtual() == Pagina::Banrisul) {
        platform::Query& q = *MainTable;
        const QString recusa = RecusaGravaBanrisul(q.field(u"CODIGO_COMPENSACAO"_s).asString(),
                                                   q.field(u"MODALIDADE_PAGAMENTO"_s).asString(),
                                                   q.field(u"TIPO_CHAVE"_s).asString(), q.field(u"CHAVE_PIX"_s).asString());
        if (!recusa.isEmpty()) {
            platform::Messages::padrao(recusa, QMessageBox::Information, QMessageBox::Ok,
                                       QString::fromUtf8(kTituloOpcaoIndisponivel));
            platform::abortSilently();
        }
    }
    TF_DetailGrid2::Grava();
}

// Saves by one of two ways. An ordinary title goes through the inherited button handler; the title
// of a goods return is posted here and the window closed, with the transaction left to the wizard.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick()
{
    if (!MainTable) return;
    // Comes before the checks, because an exit handler can still change the row, for instance by
    // filling a default, and can refuse.
    ExecutaOnExit();
    // For this modality the key is essential, so it is checked before either way of saving.
    if (MainTable->field(u"MODALIDADE_PAGAMENTO"_s).asString().trimmed() == u"45") ConfereChavePix();
    if (lista_.utiliza_devolucao == 1) {
        // A goods return's title: the row goes into the wizard's unit, which commits it.
        ConfereChavePix();
        try {
            MainTable->post();
            // Posts the row and sends it to the database. If either step fails, the handler below
            // puts the row back into edit so that the user can correct it.
            MainTable->applyUpdates();
        } catch (...) {
            // A failure of edit() itself is swallowed on purpose. Otherwise it would replace the
            // exception that tells why the save failed, which is the one raised again below.
            try { MainTable->edit(); } catch (...) {}
            throw;
        }
        // Reached just after both steps succeeded; clearing the pending changes earlier would lose
        // them on a failure.
        MainTable->commitUpdates();
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

// Handles the keys and focus changes the controls cannot handle alone: F3 lookups, the barcode
// edit, the two mouse-only lists and the PIX memos. Returning true swallows the event. What is not
// swallowed goes to the inherited filter at the end.
bool TF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(QObject* objeto, QEvent* evento)
{
    // Qt sends ShortcutOverride ahead of KeyPress, so both count as a key for the lists that must
    // not react to the keyboard.
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride;
    // F3 in a lookup's edit clicks its button when the member's rule allows it.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3)
        if (auto it = f3_.constFind(objeto); it != f3_.constEnd()) {
            bool clicado = false;
            // The action may throw or abort, and an exception must not pass through Qt's event
            // delivery, so handlers run from this filter are wrapped. If it fails, clicado stays
            // false and the key goes on.
            platform::Guarded([&] { clicado = (*it)(); });
            if (clicado) return true;
        }
    // The page's barcode edit: Enter checks and splits the code, then moves on as Enter does;
    // leaving it checks the code (a refusal brings the focus back).
    if (objeto == paginas.de(PaginaAtual(), Elemento::EditCodigoBarra)) {
        // The cast is sound because the object was just compared with the page's barcode edit,
        // which the constructor took for a QLineEdit when it installed this filter.
        auto* edit = static_cast<QLineEdit*>(objeto);
        if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            // The event is not swallowed, so Enter still does its usual work of moving on after
            // the code was split.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) platform::Guarded([this, edit] { EnterCodigoBoleto(*edit); });
        } else if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
            // Switching to another window or opening a context menu also takes the focus away, but
            // the user has not left the field. Checking then would show a refusal in the middle of
            // copying a code from elsewhere.
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                platform::Guarded([this, edit] { SaiCodigoBoleto(*edit); });
        }
    }
    // The Bradesco PAGFOR and HSBC modality lists change only by mouse.
    for (Pagina p : {Pagina::BradescoPagfor, Pagina::Hsbc})
        if (objeto == paginas.de(p, Elemento::ListaModalidade) && (tecla || evento->type() == QEvent::KeyRelease)) return true;
    // Stays null unless the object is one of the key memos, which limits the key rules below to
    // them.
    platform::DBMemo* memo = nullptr;
    for (const MembroChavePix& m : kMembrosChavePix)
        if (objeto == paginas.widget(NomeElemento(m.pagina, Elemento::MemoChave))) memo = qobject_cast<platform::DBMemo*>(objeto);
    if (memo && evento->type() == QEvent::KeyPress && MainTable) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString tipo = MainTable->field(u"TIPO_CHAVE"_s).asString();
        // Keys without text, such as the arrows, give a null character, which is not printable, so
        // the test below lets them through.
        const QChar c = k->text().isEmpty() ? QChar() : k->text().at(0);
        if (c.isPrint() || k->key() == Qt::Key_Backspace) {
            // Swallows a key that cannot occur in a key of this type, for instance a letter where
            // digits are expected, before the memo sees it.
            if (!AceitaTeclaChave(tipo, c, k->key() == Qt::Key_Backspace)) return true;
            // When the type calls for a prefix that the memo does not yet have, it is put in
            // before the pressed key is handled.
            if (const auto prefixo = PrefixoTelefone(tipo, memo->toPlainText())) {
                memo->setPlainText(*prefixo);
                // setPlainText() leaves the cursor at the start. Moved to the end, the pressed
                // character lands after the prefix and not in front of it.
                memo->moveCursor(QTextCursor::End);
            }
        }
    }
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

} // namespace tulva::payables::modality
