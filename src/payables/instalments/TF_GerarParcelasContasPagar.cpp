// "Gerar Parcelas Contas Pagar": the instalment dialog of the payable detail.
#include "payables/instalments/TF_GerarParcelasContasPagar.h"
#include "payables/titles/RecusaPagar.h"

#include "frame/NumeroTitulo.h"
#include "frame/Recusa.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tulva::payables::instalments {

namespace {


// The companies the user may work for, as the "Local" lookup lists them.
const char* const kSqlEmpresaLocal = R"(
    SELECT e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
      FROM tulva_fis.empresa e
     WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                 WHERE p.username = tulva.usuario_banco()))";

// A whole number typed in an edit; empty is 0; anything else is refused with the conversion's text.
int Inteiro(QLineEdit* edit)
{
    const QString t = edit->text().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    // toInt accepts a sign but no decimals, so 12,5 is refused while -3 passes. The object name
    // tells the refusal which edit is at fault.
    const int n = t.toInt(&ok);
    if (!ok) frame::MostraRecusa(edit->window(), Refusa(u"'%1' não é um valor inteiro válido"_s.arg(t), QMessageBox::Critical, edit->objectName()));
    return n;
}

} // namespace

void RegistraGerarParcelas()
{
    // The slot runs the dialog modally and gives the caller the key left in v_new_sequencial.
    // Prepara must come before the showing, because FormShow reads the count it puts in Edit1.
    titles::Fabricas().gerarParcelas = [](titles::TF_Titulo_Pagar& lista, const titles::ChamadaParcelas& chamada) {
        // Made once with the list's detail and reused for every showing.
        auto* dialogo = lista.findChild<TF_GerarParcelasContasPagar*>(u"F_GerarParcelasContasPagar"_s);
        // The list is the Qt parent, so it owns the dialog and deletes it. The name searched for
        // must equal the one set in the constructor, or every call would build another dialog.
        if (!dialogo) dialogo = new TF_GerarParcelasContasPagar(lista, &lista);
        dialogo->Prepara(chamada);
        platform::Dialogs::exec(*dialogo);
        return dialogo->v_new_sequencial;
    };
}

// Keeps a reference to the list, so the dialog must not outlive it. Controls are created first,
// then given their defaults, and only then connected.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(titles::TF_Titulo_Pagar& lista, QWidget* parent)
    : TF_Single_Form(parent), lista_(lista)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_GerarParcelasContasPagar"_s);
    setWindowTitle(u"Gerar Parcelas Contas Pagar"_s);
    platform::FormBuilder ui(this);
    B_OK = AdicionaBotao(u"B_OK"_s, u"&OK"_s, u"Grava e fecha a tela"_s, B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    Edit1 = corpo.lineEdit(u"Edit1"_s, u"Parcelas"_s, at(0, 1));
    Label7 = corpo.display(u"Label7"_s, u"Valor Parcela"_s, at(1, 1));
    platform::Area prazo = corpo.group(u"AdrockRadioGroup1"_s, u"Prazo"_s, Arrange::Row, at(2, 0, 1, 2));
    rbDataFixa = prazo.radio(u"rbDataFixa"_s, u"Data Fixa"_s);
    rbDiaFixo = prazo.radio(u"rbDiaFixo"_s, u"Dia Fixo"_s);
    rbProjecaoDias = prazo.radio(u"rbProjecaoDias"_s, u"Projeção Dias"_s);
    cxDateEdit1 = corpo.date(u"cxDateEdit1"_s, {}, at(3, 1));
    edtDiaFixo = corpo.lineEdit(u"edtDiaFixo"_s, {}, at(4, 1));
    Edit2 = corpo.lineEdit(u"Edit2"_s, {}, at(5, 1));
    Edit2->setText(u"30"_s);
    platform::Area origem = corpo.group(u"cxRadioGroup1"_s, u"Origem"_s, Arrange::Row, at(6, 0, 1, 2));
    rbManterOrigem = origem.radio(u"rbManterOrigem"_s, u"Manter  Origem"_s);
    rbPrevisao = origem.radio(u"rbPrevisao"_s, u"Previsão"_s);
    platform::Area previsao = corpo.panel(u"pnlPrevisao"_s, Arrange::Grid, at(7, 0, 1, 3));
    pnlPrevisao = previsao.widget();
    EditEmpresaLocal = previsao.lineEdit(u"EditEmpresaLocal"_s, u"Local"_s, at(0, 1));
    btnEmpresaLocal = previsao.button(u"btnEmpresaLocal"_s, u"..."_s, at(0, 2));
    btnEmpresaLocal->setFixedWidth(26);
    Label10 = previsao.label(u"Label10"_s, {}, at(0, 3));
    cxDateEdit2 = previsao.date(u"cxDateEdit2"_s, u"Emissão"_s, at(1, 1));
    corpo.stretchColumn(2);
    // Checked before the signals are connected, so no handler runs on a half-built form; the
    // visibility these choices imply is set by hand at the end.
    rbProjecaoDias->setChecked(true);
    rbManterOrigem->setChecked(true);
    for (QRadioButton* b : {rbDataFixa, rbDiaFixo, rbProjecaoDias})
        ui.on(b, &QRadioButton::toggled, [this](bool marcado) {
            // One choice toggles two radios, the one cleared and the one set. Reacting only to the
            // set one runs the handler once per change.
            if (marcado) PrazoEscolhido();
        });
    // The group has two options, so this radio's toggle covers both directions.
    ui.on(rbPrevisao, &QRadioButton::toggled, [this] { OrigemEscolhida(); });
    ui.on(btnEmpresaLocal, [this] { btnEmpresaLocalClick(); });
    ui.on(B_OK, [this] { B_OKClick(); });
    // The two edits need their FocusOut seen by eventFilter, which runs the exit checks.
    Edit1->installEventFilter(this);
    EditEmpresaLocal->installEventFilter(this);
    PrazoEscolhido();
    pnlPrevisao->setVisible(false);
}

QVariant TF_GerarParcelasContasPagar::titulo(const char* coluna) const
{
    // Nothing is cached: each call reads the row the list stands on now, so B_OKClick sees the key
    // as it is after the save.
    return lista_.Q_TituloPagar->field(QString::fromLatin1(coluna)).value();
}

void TF_GerarParcelasContasPagar::Prepara(const titles::ChamadaParcelas& chamada)
{
    // Copied because B_OKClick calls the save and split callbacks later, long after the opener
    // passed them in.
    chamada_ = chamada;
    Edit1->setText(u"1"_s);
    Label7->setText(platform::formatFloat(u"##,###,##0.00"_s, chamada.valor));
    // This date is the base for all three terms, though its edit is visible only for "Data Fixa".
    cxDateEdit1->setDate(chamada.vencimentoOriginal);
    rbProjecaoDias->setChecked(true);
}

void TF_GerarParcelasContasPagar::FormShow()
{
    // The dialog is reused, so without this reset closing it at once would return the key made in
    // an earlier showing.
    v_new_sequencial = 0;
    // The count as a whole number; 0 shows empty.
    const int n = Edit1->text().trimmed().toInt();
    Edit1->setText(n == 0 ? QString() : QString::number(n));
    rbManterOrigem->setChecked(true);
    // Called directly because setChecked emits nothing when the option was already set, and the
    // forecast panel must be hidden either way.
    OrigemEscolhida();
}

bool TF_GerarParcelasContasPagar::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus because the dialog is no longer visible must not raise a refusal.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        // Only the focus moving inside the dialog leaves the edit.
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // Qt does not support exceptions passing through its event delivery, so the handlers
            // run inside Guarded.
            if (watched == Edit1) platform::Guarded([this] { Edit1Exit(); });
            if (watched == EditEmpresaLocal) platform::Guarded([this] { EditEmpresaLocalExit(); });
        }
    }
    // The event goes on in every case, so the edit still handles its own loss of focus.
    return TF_Single_Form::eventFilter(watched, event);
}

void TF_GerarParcelasContasPagar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && focusWidget() == EditEmpresaLocal) {
        platform::Guarded([this] { btnEmpresaLocalClick(); });
        // Returns without calling the base class, so F3 has one effect only while the company edit
        // has the focus.
        return;
    }
    TF_Single_Form::keyPressEvent(event);
}

void TF_GerarParcelasContasPagar::Edit1Exit()
{
    // Only an empty edit is refused here; text that is no number or a count of 0 is left to "&OK".
    if (Edit1->text().trimmed().isEmpty())
        frame::MostraRecusa(this, Refusa(u"Digite a quantidade de parcelas !"_s, QMessageBox::Critical, u"Edit1"_s));
}

void TF_GerarParcelasContasPagar::PrazoEscolhido()
{
    cxDateEdit1->setVisible(rbDataFixa->isChecked());
    edtDiaFixo->setVisible(rbDiaFixo->isChecked());
    Edit2->setVisible(rbProjecaoDias->isChecked());
    // Choosing "Data Fixa" puts the title's original due date back over whatever the edit held.
    // With the list's query closed the date stays as it was.
    if (rbDataFixa->isChecked() && lista_.Q_TituloPagar->active())
        cxDateEdit1->setDate(titulo("DATA_VENCIMENTO_ORIGINAL").toDate());
}

void TF_GerarParcelasContasPagar::OrigemEscolhida()
{
    pnlPrevisao->setVisible(rbPrevisao->isChecked());
    // Going back to the kept origin only hides the panel. Its old text does no harm, since
    // B_OKClick reads these edits for a forecast alone.
    if (!rbPrevisao->isChecked() || !lista_.Q_TituloPagar->active()) return;
    const QVariant local = titulo("CODIGO_EMPRESA_LOCAL");
    // Fixed notation with no decimals: the default format would show 1234567 as 1.23457e+06.
    EditEmpresaLocal->setText(local.isNull() ? QString() : QString::number(local.toDouble(), 'f', 0));
    Label10->setText(titulo("RAZAO_SOCIAL_LOCAL").toString());
    cxDateEdit2->setDate(titulo("DATA_EMISSAO").toDate());
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    const QString t = EditEmpresaLocal->text().trimmed();
    if (t.isEmpty()) return;
    bool ok = false;
    const double codigo = t.toDouble(&ok);
    // Text that is no number clears the name without a query and without a refusal.
    Label10->setText(!ok ? QString()
                         : lista_.Q_TituloPagar->database()
                               ->connection()
                               .scalar(u"SELECT e.razao_social FROM tulva_fis.empresa e WHERE e.codigo_empresa = :codigo"_s,
                                       {{u"codigo"_s, codigo}})
                               .toString());
}

void TF_GerarParcelasContasPagar::btnEmpresaLocalClick()
{
    QVariant escolha;
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.Open(QString::fromUtf8(kSqlEmpresaLocal), 1, escolha, frame::pgWordSearch, 1, 2);
    // Closing the search without a choice leaves the typed company and its name alone.
    if (escolha.isNull() || !escolha.isValid()) return;
    EditEmpresaLocal->setText(QString::number(escolha.toDouble(), 'f', 0));
    // setText moves no focus, so the exit handler is called to fetch the name of the chosen
    // company.
    EditEmpresaLocalExit();
}

// The order is save, read the edits, check the split, check the forecast, generate. The save comes
// first because GeraParcelasPagar copies the stored row, and changes still open in the detail
// would otherwise be missing from the instalments.
void TF_GerarParcelasContasPagar::B_OKClick()
{
    if (platform::Messages::padrao(u"Confirma a criação das parcelas?"_s, QMessageBox::Information,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes) {
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    platform::Query& t = *lista_.Q_TituloPagar;
    // Saves only while the title has no DATA_BAIXA, the query is in edit and the opener allowed it
    // and supplied the callback.
    if (chamada_.ativaOuDesativa && platform::isNull(titulo("DATA_BAIXA"))
        && t.editing() && chamada_.grava)
        chamada_.grava();

    PedidoParcelasPagar pedido;
    // A count of 0 or less makes nothing and says so, instead of reporting a success.
    bool inteiro = false;
    const int digitado = Edit1->text().trimmed().toInt(&inteiro);
    // Only a negative whole number is caught here; the other texts go to ChecaQuantidadeParcelas,
    // which receives pedido.quantidade to fill.
    const auto recusa = inteiro && digitado < 0
                            ? std::optional<frame::Recusa>(Refusa(u"Digite a quantidade de parcelas !"_s, QMessageBox::Critical))
                            : frame::ChecaQuantidadeParcelas(Edit1->text(), pedido.quantidade);
    if (recusa) {
        // A copy, because the returned refusal is const and its field and severity are set to
        // match this dialog.
        frame::Recusa r = *recusa;
        r.campo = u"Edit1"_s;
        r.tipo = QMessageBox::Critical;
        frame::MostraRecusa(this, r);
    }
    pedido.chaveOrigem = titulo("SEQUENCIAL_TITULO_PAGAR").toDouble();
    pedido.base = cxDateEdit1->date();
    pedido.prazo = rbDataFixa->isChecked() ? Prazo::DataFixa : rbDiaFixo->isChecked() ? Prazo::DiaFixo : Prazo::ProjecaoDias;
    // Only the chosen term's edit is parsed, so bad text in a hidden edit does not block the run.
    // Empty days give 0, not the request's default of 30, and each due date is then the base date.
    if (pedido.prazo == Prazo::ProjecaoDias) pedido.dias = Inteiro(Edit2);
    // An empty day becomes 0, which VencimentoParcela reads as the base date's own day.
    if (pedido.prazo == Prazo::DiaFixo) pedido.diaFixo = Inteiro(edtDiaFixo);
    pedido.previsao = rbPrevisao->isChecked();
    if (pedido.previsao) {
        // The code travels as text and the insert casts it to numeric; an empty edit becomes null,
        // which ChecaPrevisao refuses.
        pedido.empresaLocal = EditEmpresaLocal->text().trimmed().isEmpty() ? QVariant() : QVariant(EditEmpresaLocal->text().trimmed());
        pedido.emissao = cxDateEdit2->date();
    }

    // Zeroed before the callback and the checks, so a run that stops in one of them does not leave
    // the previous run's key behind.
    v_new_sequencial = 0;
    if (chamada_.verificaRateio) chamada_.verificaRateio();
    // GeraParcelasPagar repeats this test, but its refusals are shown below as a plain warning,
    // while here the refusal keeps its field and severity.
    if (pedido.previsao)
        if (const auto r = ChecaPrevisao(pedido.empresaLocal, pedido.emissao)) frame::MostraRecusa(this, *r);

    ResultadoParcelasPagar r;
    try {
        r = GeraParcelasPagar(t.database()->connection(), pedido);
    } catch (...) {
        v_new_sequencial = 0;
        // Rethrown unchanged: only the key is put right here, and reporting the error is left to
        // the caller.
        throw;
    }
    if (r.recusa) {
        v_new_sequencial = 0;
        platform::Messages::advertencia(r.recusa->texto);
        return;
    }
    v_new_sequencial = r.ultima;
    // The last number belongs to the same title as the key above, since both lists are filled in
    // instalment order.
    v_numero_titulo = r.numeros.isEmpty() ? QString() : r.numeros.last();
    // Without a rest from the note the label already shows the right value.
    if (r.valorUltima) Label7->setText(platform::formatFloat(u"##,###,##0.00"_s, *r.valorUltima));
    platform::Messages::informacao(u"Parcelas geradas com sucesso !"_s);
    Edit1->setFocus(Qt::OtherFocusReason);
}

} // namespace tulva::payables::instalments
