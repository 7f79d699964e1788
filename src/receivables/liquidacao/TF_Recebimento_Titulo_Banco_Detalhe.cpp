// "Detalhes Recebimento Título": one settlement row, its amounts balanced and its ledger accounts.
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "receivables/liquidacao/RegrasRecebimento.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::receivables::liquidacao {

namespace {

// Edits one settlement row in a dialog bound to the query given to AlteraRegistro. FormShow
// attaches that query and opens or closes the fields by the local company's parameters and by the
// flags the opener set beforehand. Leaving an amount rebalances gross and net, and leaving an
// account shows its description. Confirming checks the accounts, saves the row and sets Tag to 1,
// while in return mode the edit is cancelled instead. DerivaContas stands apart from the dialog
// and turns the account numbers kept in the row into account codes.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The ledger accounts of the local company and of its branches.
const QString kContasDaEmpresa = QStringLiteral(R"(
       (    (c.codigo_empresa = :local)
         OR (c.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.filial e WHERE e.codigo_empresa_filial = :local))))");

// These arrays run in parallel: slot 0 is addition 1, slot 1 addition 2, slot 2 discount 1 and
// slot 3 discount 2. Contas, BotoesConta and DescricoesConta use the same slots, so an entry moved
// in one array must move in all of them.
const char* const kNumeros[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kCodigos[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
// Shown by B_GravaClick when the amount of the slot is positive and its account number is blank.
const char* const kFaltaConta[4] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !", "Falta Conta Desconto 1 !",
                                    "Falta Conta Desconto 2 !"};
// The parameters' permission columns, in the order of kValores.
const char* const kPermiteConta[4] = {"rec_acrescimo1_permite_conta", "rec_acrescimo2_permite_conta",
                                      "rec_desconto1_permite_conta", "rec_desconto2_permite_conta"};
// FormShow reads these alternating with kPermiteConta, so both arrays must keep the same order and
// length.
const char* const kPermiteValor[4] = {"rec_acrescimo1_permite_valor", "rec_acrescimo2_permite_valor",
                                      "rec_desconto1_permite_valor", "rec_desconto2_permite_valor"};

QString moeda(const QVariant& v)
{
    return v.isNull() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
}

void habilita(QWidget* w, bool sim) { w->setEnabled(sim); }

} // namespace

// The number must match exactly after trimming. Both members stay Null when nothing is found,
// which callers use to clear a code or a description.
ContaContabil BuscaContaContabil(platform::Connection& banco, const QString& numero, const QVariant& empresaLocal)
{
    const QString conta = numero.trimmed();
    // A blank number or a plain "0" means no account and is answered without a query.
    if (conta.isEmpty() || conta == QLatin1String("0")) return {};
    // The condition appended after AND carries its own parentheses, so its OR cannot loosen the
    // match on the number. When the company and a branch both have the number, the lowest code
    // wins, which keeps the answer the same from one call to the next.
    const platform::Result r = banco.exec(QStringLiteral(
                                              "SELECT c.codigo_conta_contabil, c.descricao FROM tulva_fis.conta_contabil c\n"
                                              " WHERE c.conta = :conta AND")
                                              + kContasDaEmpresa + QStringLiteral("\n ORDER BY c.codigo_conta_contabil LIMIT 1"),
                                          {{QStringLiteral("conta"), conta}, {QStringLiteral("local"), empresaLocal}});
    if (r.rowCount() == 0) return {};
    return {r.value(0, 0), r.value(0, 1)};
}

// Works on the four slots independently and writes into the row given, which therefore has to
// accept changes at that moment, as it does before a post.
void DerivaContas(platform::Dataset& registro, const QVariant& empresaLocal)
{
    for (int i = 0; i < 4; ++i) {
        platform::Field* numero = registro.findField(QString::fromLatin1(kNumeros[i]));
        platform::Field* codigo = registro.findField(QString::fromLatin1(kCodigos[i]));
        // A dataset that lacks either column of a pair skips that pair and still gets the others.
        if (!numero || !codigo) continue;
        // The code is overwritten even when the lookup finds nothing, so a changed or cleared
        // number never keeps the code of the former account.
        codigo->setValue(BuscaContaContabil(banco(), numero->asString(), empresaLocal).codigo);
    }
}

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(QWidget* parent) : TF_DetailGrid2(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento Título"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The source starts without a dataset because the row is known only when the dialog opens;
    // FormShow attaches it and closeEvent detaches it.
    DS_Registro = ui.source(QStringLiteral("DS_Registro"), nullptr);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    platform::Area titulo = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Título"), Arrange::Grid);
    Label_Especie = titulo.display(QStringLiteral("Label_Especie"), QStringLiteral("Espécie"), at(0, 1));
    Label_Titulo = titulo.display(QStringLiteral("Label_Titulo"), QStringLiteral("Título"), at(0, 3));
    Label_Vencimento = titulo.display(QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), at(1, 1));
    Label_Valor = titulo.display(QStringLiteral("Label_Valor"), QStringLiteral("Valor"), at(1, 3));
    Label_Aberto = titulo.display(QStringLiteral("Label_Aberto"), QStringLiteral("Valor em Aberto"), at(2, 1));

    platform::Area opcao = corpo.nested(Arrange::Row);
    RadioButton1 = opcao.radio(QStringLiteral("RadioButton1"), QStringLiteral("&Bruto"));
    RadioButton2 = opcao.radio(QStringLiteral("RadioButton2"), QStringLiteral("&Líquido"));
    opcao.stretch();
    // Checked before the toggled signal is connected further down: Verifica_Opcao uses DBEdit1 and
    // DBEdit6, which do not exist yet.
    RadioButton1->setChecked(true);

    platform::Area valores = corpo.group(QStringLiteral("GroupBox2"), QStringLiteral("Valores"), Arrange::Grid);
    const auto campo = [&](const char* nome, const char* coluna, const char* rotulo, int linha) {
        return valores.edit(QString::fromLatin1(nome), {DS_Registro, QString::fromLatin1(coluna)}, QString::fromUtf8(rotulo),
                            at(linha, 1));
    };
    DBEdit1 = campo("DBEdit1", "VALOR_BRUTO", "Valor Bruto", 0);
    DBEdit7 = campo("DBEdit7", "ACRESCIMO1", "Acréscimo 1", 1);
    DBEdit8 = campo("DBEdit8", "ACRESCIMO2", "Acréscimo 2", 2);
    DBEdit9 = campo("DBEdit9", "DESCONTO1", "Desconto 1", 3);
    DBEdit10 = campo("DBEdit10", "DESCONTO2", "Desconto 2", 4);
    DBEdit6 = campo("DBEdit6", "VALOR_LIQUIDO", "Valor Líquido", 5);
    const char* const nomesConta[4] = {"DBEdit11", "DBEdit12", "DBEdit13", "DBEdit14"};
    const char* const nomesBotao[4] = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"};
    // Slot i goes to grid row i + 1, beside its amount: slot 2, for instance, lands on row 3 with
    // "Desconto 1". The handlers capture i by value, so each control keeps its own slot.
    for (int i = 0; i < 4; ++i) {
        Contas[i] = valores.edit(QString::fromLatin1(nomesConta[i]), {DS_Registro, QString::fromLatin1(kNumeros[i])},
                                 QStringLiteral("Conta"), at(i + 1, 3));
        BotoesConta[i] = valores.button(QString::fromLatin1(nomesBotao[i]), QStringLiteral("..."), at(i + 1, 4));
        DescricoesConta[i] = valores.label(QStringLiteral("Label_Conta%1").arg(i + 1), QString(), at(i + 1, 5));
        BotoesConta[i]->setMaximumWidth(32);
        ui.on(BotoesConta[i], [this, i] { PesquisaConta(i); });
        Contas[i]->onExit = [this, i](QWidget&) { mostraConta(i); };
        // Lets eventFilter see F3 while the account field has the focus.
        Contas[i]->installEventFilter(this);
    }
    valores.stretchColumn(5);
    // Gross and net are both wired, since either may be the typed amount; Atualiza_Valor decides
    // by the radio buttons which one it overwrites.
    for (platform::DBEdit* e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->onExit = [this](QWidget&) { Atualiza_Valor(); };

    platform::Area outros = corpo.nested(Arrange::Grid);
    AdrockDBDateTimeEdit1 = outros.dateEdit(QStringLiteral("AdrockDBDateTimeEdit1"), {DS_Registro, QStringLiteral("DATA")},
                                            QStringLiteral("Data"), at(0, 1));
    AdrockDBDateTimeEdit1->setEnabled(false); // the opener enables it
    DBMemo1 = outros.memo(QStringLiteral("DBMemo1"), {DS_Registro, QStringLiteral("OBSERVACAO")}, QStringLiteral("Observação"),
                          at(1, 1));
    outros.stretchColumn(1);

    // One connection is enough, because toggled is emitted both when the button is checked and
    // when it is unchecked.
    ui.on(RadioButton1, &QRadioButton::toggled, [this] { Verifica_Opcao(); });
    resize(640, 460);
}

// Prepares the dialog for the row in MainTable. The flags devolucao, valores_travados and
// empresa_local must be set before this runs, as the enabling of the fields depends on them.
void TF_Recebimento_Titulo_Banco_Detalhe::FormShow()
{
    // A dialog that is shown again must not report the confirmation of an earlier use.
    Tag = 0;
    DS_Registro->setDataset(MainTable.data());
    DBEdit6->setEnabled(true);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    platform::Query& q = *MainTable;
    // Both readers accept a query without the column and then show a blank, so the title's data is
    // optional here.
    const auto texto = [&q](const char* nome) {
        platform::Field* f = q.findField(QString::fromLatin1(nome));
        return f ? f->asString() : QString();
    };
    const auto valor = [&q](const char* nome) {
        platform::Field* f = q.findField(QString::fromLatin1(nome));
        return f ? f->value() : QVariant();
    };
    Label_Especie->setText(texto("CODIGO_ESPECIE"));
    Label_Titulo->setText(texto("NUMERO_TITULO"));
    Label_Vencimento->setText(valor("DATA_VENCIMENTO").toDate().toString(QStringLiteral("dd/MM/yyyy")));
    Label_Valor->setText(moeda(valor("VALOR")));
    Label_Aberto->setText(moeda(valor("VALOR_ABERTO")));

    // Which account and amount fields the local company's parameters leave open.
    QStringList colunas;
    // Each slot adds two columns, the account permission at 2 * i and the amount permission at 2 *
    // i + 1; discount 1 (slot 2) is read from columns 4 and 5. A Null permission counts as 1, that
    // is, open.
    for (int i = 0; i < 4; ++i)
        colunas << QStringLiteral("coalesce(%1, 1)").arg(QString::fromLatin1(kPermiteConta[i]))
                << QStringLiteral("coalesce(%1, 1)").arg(QString::fromLatin1(kPermiteValor[i]));
    const platform::Result p = banco().exec(
        QStringLiteral("SELECT %1 FROM tulva_fin.parametros WHERE codigo_empresa = :local").arg(colunas.join(QStringLiteral(", "))),
        {{QStringLiteral("local"), empresa_local}});
    platform::DBEdit* const valores[4] = {DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    for (int i = 0; i < 4; ++i) {
        // A company without a parameters row gets every slot closed, unlike a row with Null
        // permissions, which leaves them open.
        const bool conta = p.rowCount() > 0 && p.value(0, 2 * i).toInt() == 1;
        const bool valor = p.rowCount() > 0 && p.value(0, 2 * i + 1).toInt() == 1;
        habilita(Contas[i], conta);
        habilita(BotoesConta[i], conta);
        // The lock closes the amounts only. The accounts above ignore it, which is what lets
        // AlteraContasLiquidacao change them on a posted settlement.
        habilita(valores[i], valor && !valores_travados);
        mostraConta(i);
    }
    RadioButton1->setEnabled(!valores_travados);
    RadioButton2->setEnabled(!valores_travados);
    // Runs after the permissions and settles gross and net, replacing the enabled state given to
    // DBEdit6 at the start.
    Verifica_Opcao();
    // The date comes first when the opener enabled it, then the amount the user is to type. With
    // the amounts locked and the date closed, no focus is set here.
    if (AdrockDBDateTimeEdit1->isEnabled()) AdrockDBDateTimeEdit1->setFocus();
    else if (RadioButton1->isChecked() && DBEdit1->isEnabled()) DBEdit1->setFocus();
    else if (DBEdit6->isEnabled()) DBEdit6->setFocus();
}

// Leaves at most one of gross and net open for typing, the other being the calculated one, and
// closes both when the amounts are locked. It changes no value: the balance is redone at the next
// Atualiza_Valor.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    const bool bruto = RadioButton1->isChecked();
    DBEdit1->setEnabled(bruto && !valores_travados);
    DBEdit6->setEnabled(!bruto && !valores_travados);
}

// Copies the six amounts into a ValoresRecebimento, lets AtualizaValor balance them and writes
// back just the side the user does not type: net under "Bruto", gross under "Líquido".
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    if (!MainTable || valores_travados) return;
    platform::Query& q = *MainTable;
    // Leaving a field of a row that is not being edited must not change it.
    if (!q.editing()) return;
    const auto v = [&q](const char* nome) { return platform::Currency::fromVariant(q.field(QString::fromLatin1(nome)).value()); };
    ValoresRecebimento r{v("VALOR_BRUTO"), v("VALOR_LIQUIDO"), v("ACRESCIMO1"), v("ACRESCIMO2"), v("DESCONTO1"), v("DESCONTO2")};
    const bool pelaBruto = RadioButton1->isChecked();
    AtualizaValor(r, pelaBruto);
    platform::Field& calculado = q.field(pelaBruto ? QStringLiteral("VALOR_LIQUIDO") : QStringLiteral("VALOR_BRUTO"));
    const platform::Currency novo = pelaBruto ? r.liquido : r.bruto;
    // An equal value is not written again, so passing through a field does not touch the row
    // needlessly. Null is tested apart so that a result of zero still replaces it.
    if (calculado.value().isNull() || platform::Currency::fromVariant(calculado.value()) != novo) calculado.setAsCurrency(novo);
}

// Refreshes the summed columns where the query has them. A Null part counts as zero: 10 and Null
// give 10.
void TF_Recebimento_Titulo_Banco_Detalhe::preencheTotais()
{
    platform::Query& q = *MainTable;
    const auto v = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)).value().toDouble(); };
    if (platform::Field* f = q.findField(QStringLiteral("ACRESCIMOS"))) f->setValue(v("ACRESCIMO1") + v("ACRESCIMO2"));
    if (platform::Field* f = q.findField(QStringLiteral("DESCONTOS"))) f->setValue(v("DESCONTO1") + v("DESCONTO2"));
}

// The order matters: the amounts are balanced first, then totalled, then checked, and only then
// saved. Tag becomes 1 after Grava returns, so a failed save is not reported as confirmed.
void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick()
{
    if (!MainTable) return;
    ExecutaOnExit();
    Atualiza_Valor();
    platform::Query& q = *MainTable;
    // The totals are written to the row next, which needs it in an editing state even when the
    // user changed nothing.
    if (q.state() == platform::DatasetState::Browse) q.edit();
    preencheTotais();
    // Only a positive amount demands an account; zero and Null pass. A discount 1 of 5,00 with
    // CONTA_CD1 blank stops with "Falta Conta Desconto 1 !", and the first slot at fault ends the
    // check.
    for (int i = 0; i < 4; ++i)
        if (q.field(QString::fromLatin1(kValores[i])).value().toDouble() > 0
            && q.field(QString::fromLatin1(kNumeros[i])).asString().trimmed().isEmpty()) {
            platform::Messages::padrao(QString::fromUtf8(kFaltaConta[i]), QMessageBox::Critical);
            throw platform::Abort();
        }
    // Comes after the account check, so a return is confirmed under the same requirement as a
    // saved row.
    if (devolucao) {
        // The goods return only confirms: the row keeps what it was staged with.
        q.cancel();
        Tag = 1;
        close();
        return;
    }
    Grava();
    Tag = 1;
    close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick()
{
    if (MainTable) {
        // The row must hold the balanced amounts before close, whose question may save it.
        ExecutaOnExit();
        Atualiza_Valor();
    }
    // Dropping the edit before close leaves nothing for the close question to ask about.
    if (devolucao && MainTable && MainTable->state() != platform::DatasetState::Browse) MainTable->cancel();
    close();
    Tag = 0; // even when the close question saved the row, leaving is a refusal
}

void TF_Recebimento_Titulo_Banco_Detalhe::closeEvent(QCloseEvent* event)
{
    // In return mode closing never asks: nothing of the dialog is kept.
    if (devolucao && MainTable && MainTable->active()) {
        // The edit in progress goes first, then the changes already posted to the cache but not
        // yet applied.
        if (MainTable->state() != platform::DatasetState::Browse) MainTable->cancel();
        if (MainTable->updatesPending()) MainTable->cancelUpdates();
    }
    TF_DetailGrid2::closeEvent(event);
    // Detached only when the close goes through: after a refused close the user goes on working
    // with the same row. Once detached, the controls no longer depend on the query.
    if (event->isAccepted()) DS_Registro->setDataset(nullptr);
}

// Prefers the number in the row to the text of the control, since PesquisaConta changes the row
// directly. An unknown or blank number clears the description.
void TF_Recebimento_Titulo_Banco_Detalhe::mostraConta(int n)
{
    platform::Field* f = MainTable ? MainTable->findField(QString::fromLatin1(kNumeros[n])) : nullptr;
    const QString numero = f ? f->asString() : Contas[n]->text();
    DescricoesConta[n]->setText(BuscaContaContabil(banco(), numero, empresa_local).descricao.toString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::PesquisaConta(int n)
{
    // F3 arrives through the event filter whatever the state of the button, so the permission is
    // tested here too.
    if (!BotoesConta[n]->isEnabled() || !MainTable) return;
    // The user searches by description, but result column 2, the account number, is what comes
    // back.
    const QVariant conta = frame::PesquisaPalavra(QStringLiteral(
                                                      "SELECT c.descricao AS \"Descrição\", c.conta AS \"Conta Contábil\"\n"
                                                      "  FROM tulva_fis.conta_contabil c\n"
                                                      " WHERE upper(c.descricao) LIKE :wordsearch AND")
                                                      + kContasDaEmpresa + QStringLiteral("\n ORDER BY c.descricao"),
                                                  {{QStringLiteral("local"), empresa_local}}, 2);
    if (conta.isNull()) return;
    platform::Query& q = *MainTable;
    // Reached only after a choice, so a cancelled lookup does not put the row into edit.
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(QString::fromLatin1(kNumeros[n])).setValue(conta);
    mostraConta(n);
}

bool TF_Recebimento_Titulo_Banco_Detalhe::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3)
        for (int i = 0; i < 4; ++i)
            if (objeto == Contas[i]) {
                // Exceptions must not escape from a Qt event handler, so the lookup runs through
                // Guarded.
                platform::Guarded([this, i] { PesquisaConta(i); });
                return true;
            }
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

bool AlteraContasLiquidacao(QWidget* parent, platform::Query& liquidacao, const QVariant& empresaLocal, bool devolucao)
{
    TF_Recebimento_Titulo_Banco_Detalhe dialogo(parent);
    // The flags are set before AlteraRegistro because FormShow reads them as the dialog opens.
    dialogo.valores_travados = true;
    dialogo.devolucao = devolucao;
    dialogo.empresa_local = empresaLocal;
    // Only the accounts are written: a remark typed here would be dropped.
    dialogo.DBMemo1->setReadOnly(true);
    dialogo.AlteraRegistro(liquidacao);
    // Tag is 1 only through B_GravaClick; B_SairClick sets it back to 0 after closing.
    return dialogo.Tag == 1;
}

} // namespace tulva::receivables::liquidacao
