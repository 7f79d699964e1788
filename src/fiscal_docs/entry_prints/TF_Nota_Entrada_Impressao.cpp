// "Impressão": the customer, rural property and carrier of an entry note before its print.
#include "fiscal_docs/entry_prints/TF_Nota_Entrada_Impressao.h"

#include "fiscal_docs/entry_prints/JanelaNotaEntrada.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::entry_prints {

using platform::Arrange;
using platform::at;

namespace {

// Lets the user settle the customer, rural property and carrier of an entry note, then saves the
// note before closing with acceptance. FormShow reads the billing method, decides which rows show
// and puts the note in edit; the lookup buttons and exit handlers then fill in codes and
// descriptions. The customer and carrier edits are bound to the window's note query, while the
// property is plain text that is parsed when needed. B_OKClick checks, writes and saves in that
// order, and hands the chosen property back through the window's id_propriedade.
const char* const kSqlClientes = R"(
SELECT c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cgc AS "CGC", c.nome_fantazia AS "Fantasia"
  FROM tulva_fin.cliente c)";

// The cooperative's properties; with a customer on the note only those of the customer's entity.
const char* const kSqlPropriedadesCooperativa = R"(
SELECT p.endereco AS "Endereço", p.id_propriedade_rural AS "Código"
  FROM tulva_coop.propriedade_rural p
 WHERE CAST(:cliente AS numeric) IS NULL
    OR p.id_entidade = (SELECT c.id_entidade FROM tulva_fin.cliente c
                         WHERE c.codigo_cliente = CAST(:cliente AS numeric)))";

// Serves the methods other than A. The list here and the description lookup in edtPropriedadeExit
// must choose their table by the same test, or a code picked from one table would be described
// from the other.
const char* const kSqlPropriedadesPecuaria = R"(
SELECT p.descricao AS "Descrição", p.id_propriedade_rural AS "Código"
  FROM tulva_pec.propriedade_rural p)";

const char* const kSqlTransportadoras = R"(
SELECT t.razao_social AS "Razão Social", t.sequencial_transportadora AS "Código"
  FROM tulva_ven.transportadora t)";


} // namespace

// The window is kept by reference and its data source is bound to the edits, so it must outlive
// this dialog.
TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(JanelaNotaEntrada& janela, QWidget* parent)
    : frame::TFilter(parent), janela_(janela)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Impressao"));
    setWindowTitle(QStringLiteral("Impressão"));
    platform::FormBuilder ui(this);
    platform::DataSource* nota = &janela_.DS_Nota_Entrada();
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    lblCliente = corpo.label(QStringLiteral("lblCliente"), QStringLiteral("Cliente"), at(0, 0));
    edtCliente = corpo.edit(QStringLiteral("edtCliente"), {nota, QStringLiteral("CODIGO_CLIENTE")}, {}, at(0, 1));
    btnCliente = corpo.button(QStringLiteral("btnCliente"), QStringLiteral("..."), at(0, 2));
    edtRazaoSocialCliente =
        corpo.edit(QStringLiteral("edtRazaoSocialCliente"), {nota, QStringLiteral("RAZAO_SOCIAL_CLIENTE")}, {}, at(0, 3));
    lblPropriedade = corpo.label(QStringLiteral("lblPropriedade"), QStringLiteral("Propriedade"), at(1, 0));
    // Not bound to the note, unlike the customer and carrier edits: under method A the typed
    // property must not reach ID_PROPRIEDADE_RURAL before OK, and the text has to pass
    // PropriedadeDigitada first.
    edtPropriedade = corpo.lineEdit(QStringLiteral("edtPropriedade"), {}, at(1, 1));
    btnPropriedade = corpo.button(QStringLiteral("btnPropriedade"), QStringLiteral("..."), at(1, 2));
    lblDescricaoPropriedade = corpo.label(QStringLiteral("lblDescricaoPropriedade"), QStringLiteral("-"), at(1, 3));
    lblTransportadora = corpo.label(QStringLiteral("lblTransportadora"), QStringLiteral("Transportadora"), at(2, 0));
    edtTransportadora =
        corpo.edit(QStringLiteral("edtTransportadora"), {nota, QStringLiteral("SEQUENCIAL_TRANSPORTADORA")}, {}, at(2, 1));
    btnTransportadora = corpo.button(QStringLiteral("btnTransportadora"), QStringLiteral("..."), at(2, 2));
    lblNomeTransportadora = corpo.label(QStringLiteral("lblNomeTransportadora"), QStringLiteral("-"), at(2, 3));
    corpo.stretchColumn(3);
    edtRazaoSocialCliente->setReadOnly(true);
    edtRazaoSocialCliente->setFocusPolicy(Qt::NoFocus);
    edtRazaoSocialCliente->setMinimumWidth(280);
    for (QWidget* codigo : {static_cast<QWidget*>(edtCliente), static_cast<QWidget*>(edtPropriedade),
                            static_cast<QWidget*>(edtTransportadora)})
        codigo->setMaximumWidth(90);
    // Without focus of their own, the buttons do not take it from the code edit when clicked, so a
    // half-typed code does not set off its exit handler before the lookup opens.
    for (QPushButton* b : {btnCliente, btnPropriedade, btnTransportadora}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
    }

    ui.on(btnCliente, [this] { btnClienteClick(); });
    ui.on(btnPropriedade, [this] { btnPropriedadeClick(); });
    ui.on(btnTransportadora, [this] { btnTransportadoraClick(); });
    edtCliente->onExit = [this](QWidget&) { edtClienteExit(); };
    edtTransportadora->onExit = [this](QWidget&) { edtTransportadoraExit(); };
    // Qt emits editingFinished on Enter as well as on loss of focus, so the handler can run twice
    // for one text; a second run just repeats the same lookup.
    ui.on(edtPropriedade, &QLineEdit::editingFinished, [this] { edtPropriedadeExit(); });
    // F3 in a code edit presses its lookup button.
    for (QWidget* codigo : {static_cast<QWidget*>(edtCliente), static_cast<QWidget*>(edtPropriedade),
                            static_cast<QWidget*>(edtTransportadora)})
        codigo->installEventFilter(this);
}

// Lookups and checks run on the connection of the note's own query, so they read the same database
// the note is saved to.
platform::Connection& TF_Nota_Entrada_Impressao::banco() { return janela_.Q_Nota_Entrada().database()->connection(); }

platform::Field& TF_Nota_Entrada_Impressao::campo(const QString& nome) { return janela_.Q_Nota_Entrada().field(nome); }

void TF_Nota_Entrada_Impressao::mostraLinhaCliente(bool visivel)
{
    for (QWidget* w : {static_cast<QWidget*>(lblCliente), static_cast<QWidget*>(edtCliente),
                       static_cast<QWidget*>(btnCliente), static_cast<QWidget*>(edtRazaoSocialCliente)})
        w->setVisible(visivel);
}

void TF_Nota_Entrada_Impressao::mostraLinhaPropriedade(bool visivel)
{
    for (QWidget* w : {static_cast<QWidget*>(lblPropriedade), static_cast<QWidget*>(edtPropriedade),
                       static_cast<QWidget*>(btnPropriedade), static_cast<QWidget*>(lblDescricaoPropriedade)})
        w->setVisible(visivel);
}

// Prepares the dialog from the current note. The method has to be read before AbreImpressao and
// edtPropriedadeExit, since both depend on it. With METODO_C and property 12, for instance, the
// customer row is hidden, the edit shows "12" and the description stays "-" until the edit is
// left.
void TF_Nota_Entrada_Impressao::FormShow()
{
    platform::Query& nota = janela_.Q_Nota_Entrada();
    edtTransportadoraExit();
    metodo_ = MetodoDoCalculo(frame::LeConfig(banco(), QStringLiteral("calculo_faturamento")));
    const AberturaImpressao abertura =
        AbreImpressao(metodo_, campo(QStringLiteral("CODIGO_CLIENTE")).value(), campo(QStringLiteral("ID_PROPRIEDADE_RURAL")).value());
    mostraLinhaCliente(abertura.clienteVisivel);
    mostraLinhaPropriedade(abertura.propriedadeVisivel);
    edtPropriedade->setText(abertura.propriedade);
    lblDescricaoPropriedade->setText(QStringLiteral("-"));
    // Requested under method A alone, where the exit handler looks up the description without
    // writing to the note, so it can run before the note is in edit.
    if (abertura.descrevePropriedade) edtPropriedadeExit();
    // Under the other methods the optional is empty and the window keeps the value it had.
    if (abertura.situacaoImpressao) janela_.situacao_impressao = *abertura.situacaoImpressao;
    nota.edit();
    // Starts from "none chosen"; a property reaches the window only through OK.
    janela_.id_propriedade = 0;
}

void TF_Nota_Entrada_Impressao::btnClienteClick()
{
    QVariant escolha;
    // The 2 is the position of "Código" in the select list, the value wanted back, so reordering
    // those columns means changing this number too.
    frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlClientes), 2, escolha, frame::pgWordSearch);
    if (escolha.isNull() || !escolha.isValid()) return;
    campo(QStringLiteral("CODIGO_CLIENTE")).setValue(escolha);
    edtClienteExit();
}

// Refreshes the name from the code held by the note, not from the edit's text, so the lookup
// button must set the field before calling it. A Null code clears the name without a query.
void TF_Nota_Entrada_Impressao::edtClienteExit()
{
    const QVariant codigo = campo(QStringLiteral("CODIGO_CLIENTE")).value();
    const QVariant razao = codigo.isNull() ? QVariant()
                                           : frame::BuscaValor(banco(), QStringLiteral("tulva_fin.cliente"),
                                                               QStringLiteral("razao_social"), QStringLiteral("codigo_cliente"), codigo);
    campo(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).setValue(razao);
}

// Under method A the note's customer narrows the list to properties of the same entity; with a
// Null customer the query's first condition holds and the whole list shows. A pick goes through
// the edit's text and then the exit handler, the same path as a typed code.
void TF_Nota_Entrada_Impressao::btnPropriedadeClick()
{
    QVariant escolha;
    if (metodo_ == MetodoFaturamento::A)
        frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlPropriedadesCooperativa),
                                       {{QStringLiteral("cliente"), campo(QStringLiteral("CODIGO_CLIENTE")).value()}}, 2,
                                       escolha, frame::pgWordSearch);
    else
        frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlPropriedadesPecuaria), 2, escolha, frame::pgWordSearch);
    if (escolha.isNull() || !escolha.isValid()) return;
    edtPropriedade->setText(QString::number(escolha.toDouble(), 'g', 15));
    edtPropriedadeExit();
}

void TF_Nota_Entrada_Impressao::edtPropriedadeExit()
{
    // Throws on a text that is not a number, before the description or the note is touched.
    const QVariant propriedade = PropriedadeDigitada(edtPropriedade->text());
    const bool cooperativa = metodo_ == MetodoFaturamento::A;
    const QVariant descricao =
        propriedade.isNull() ? QVariant()
                             : frame::BuscaValor(banco(),
                                                 cooperativa ? QStringLiteral("tulva_coop.propriedade_rural")
                                                             : QStringLiteral("tulva_pec.propriedade_rural"),
                                                 cooperativa ? QStringLiteral("endereco") : QStringLiteral("descricao"),
                                                 QStringLiteral("id_propriedade_rural"), propriedade);
    lblDescricaoPropriedade->setText(descricao.isNull() ? QStringLiteral("-") : descricao.toString());
    // Under method A the field waits for B_OKClick, which writes it whatever the method; here the
    // other tables' property goes in at once.
    if (!cooperativa) campo(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade);
}

void TF_Nota_Entrada_Impressao::btnTransportadoraClick()
{
    QVariant escolha;
    frame::F_PesquisaGlobal2->Open(QString::fromUtf8(kSqlTransportadoras), 2, escolha, frame::pgWordSearch);
    if (escolha.isNull() || !escolha.isValid()) return;
    campo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(escolha);
    edtTransportadoraExit();
}

void TF_Nota_Entrada_Impressao::edtTransportadoraExit()
{
    // Reads the note's field, so it also serves FormShow, where no edit has been left yet. The
    // name is only displayed; the note keeps just the code.
    const QVariant codigo = campo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value();
    const QVariant nome = codigo.isNull() ? QVariant()
                                          : frame::BuscaValor(banco(), QStringLiteral("tulva_ven.transportadora"),
                                                              QStringLiteral("razao_social"),
                                                              QStringLiteral("sequencial_transportadora"), codigo);
    lblNomeTransportadora->setText(nome.isNull() ? QStringLiteral("-") : nome.toString());
}

// Works in a fixed order: bring in the edit still being typed, check the customer, parse the
// property, and only then fill the CNPJ, set the property and save. Each early stop leaves the
// dialog open for another try.
void TF_Nota_Entrada_Impressao::B_OKClick()
{
    // The edit being typed in is left first, so what it holds is in the note.
    platform::DataAware* controle = platform::focusedDataControl();
    if (controle && isAncestorOf(&controle->widget())) controle->runExit();
    // The property edit is no data control, so runExit above does not cover it. OK pressed from
    // the keyboard may leave the focus there, with its text not yet handled.
    if (edtPropriedade->hasFocus()) edtPropriedadeExit();

    platform::Query& nota = janela_.Q_Nota_Entrada();
    if (ExigeClienteCadastrado(metodo_)) {
        const QVariant cliente = campo(QStringLiteral("CODIGO_CLIENTE")).value();
        // The code must exist in the customer table, as one typed by hand need not come from the
        // lookup. A Null code fails without a query.
        const bool cadastrado =
            !cliente.isNull() &&
            banco().scalar(QStringLiteral("SELECT 1 FROM tulva_fin.cliente WHERE codigo_cliente = CAST(:cliente AS numeric)"),
                           {{QStringLiteral("cliente"), cliente}})
                .isValid();
        if (!cadastrado) {
            platform::Messages::erro(QStringLiteral("Cliente não cadastrado !"));
            return;
        }
    }
    // Read before anything changes: a property that is not a number changes nothing.
    const QVariant propriedade = PropriedadeDigitada(edtPropriedade->text());

    // A note posted by an OK whose save was refused is put back in edit for this one.
    if (nota.state() == platform::DatasetState::Browse) nota.edit();
    platform::Field& cgcCliente = campo(QStringLiteral("CGC_CLIENTE"));
    if (cgcCliente.asString().trimmed().isEmpty()) {
        const QString cgcFornecedor = campo(QStringLiteral("CGC_FORNECEDOR")).asString();
        bool ehCliente = false;
        if (!cgcFornecedor.trimmed().isEmpty()) {
            QVariant cgc;
            // Only whether a row was found matters; the value returned in cgc is the one searched
            // for and goes unused.
            ehCliente = frame::BuscaValorEncontrado(banco(), QStringLiteral("tulva_fin.cliente"), QStringLiteral("cgc"),
                                                    QStringLiteral("cgc"), cgcFornecedor, {}, {}, cgc);
        }
        cgcCliente.setValue(CgcClienteNota(cgcCliente.asString(), cgcFornecedor, ehCliente));
    }
    if (!propriedade.isNull()) janela_.id_propriedade = propriedade.toDouble();
    // Null is written too, so emptying the edit removes the property from the note. Under method A
    // this is the only place where the dialog sets the field.
    campo(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade);

    // Posting comes before the pending check, so that the values just set are among the updates
    // applied.
    if (nota.editing()) nota.post();
    // All or nothing: a refusal leaves the database as it was and the note's changes pending in
    // the window, where the user may mend them and press OK again, instead of throwing away what
    // was typed.
    if (nota.updatesPending()) {
        nota.applyUpdates();
        nota.commitUpdates();
    }
    // Reached only after the save has gone through: an exception from applyUpdates skips it and
    // the dialog stays open.
    accept();
}

// Zero tells the window that no property was chosen, even if an earlier OK had set one and then
// failed to save.
void TF_Nota_Entrada_Impressao::B_CancelaClick()
{
    janela_.id_propriedade = 0;
    reject();
}

// Watches the three code edits given this filter in the constructor. F3 with a modifier, such as
// Shift+F3, is not taken as the lookup key.
bool TF_Nota_Entrada_Impressao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            // With the customer or property button disabled no button is picked, and the key goes
            // on to the base class.
            QPushButton* botao = watched == edtCliente && btnCliente->isEnabled()           ? btnCliente
                                 : watched == edtPropriedade && btnPropriedade->isEnabled() ? btnPropriedade
                                 : watched == edtTransportadora                             ? btnTransportadora
                                                                                            : nullptr;
            if (botao) {
                botao->click();
                // Consumes the key, so the edit does not handle F3 as well after the lookup
                // closes.
                return true;
            }
        }
    }
    return frame::TFilter::eventFilter(watched, event);
}

} // namespace tulva::fiscal_docs::entry_prints
