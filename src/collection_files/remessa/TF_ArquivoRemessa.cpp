// The remittance console: the company's remittances by bank, their report, and the way to their detail.
#include "collection_files/remessa/TF_ArquivoRemessa.h"

#include "collection_files/base/AbreFormulario.h"
#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/base/TtlDataControl.h"
#include "collection_files/base/TtlFiltro.h"
#include "collection_files/remessa/RelatorioRemessa.h"
#include "collection_files/remessa/Remessas.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto.h"
#include "collection_files/remessa/XmlRemessa.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/DatabaseError.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::cob::remessa {

// Set by the constructor, so it names the console built last. As a QPointer it turns null when
// that window is destroyed, which is why a user of it has to test it first.
QPointer<TF_ArquivoRemessa> F_ArquivoRemessaConsole;
QPointer<QDialog> F_ArquivoRemessa;

// Works in a fixed order: widgets first, then the dataset's statement and hooks, then the data
// control that drives the buttons, and the signal connections last, since these name widgets that
// must already exist. No account is looked up here and no list is opened; that waits for FormShow
// and for the user's input.
TF_ArquivoRemessa::TF_ArquivoRemessa(QWidget* parent) : TCF_EntryGrid7(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_ArquivoRemessa"));
    setWindowTitle(QStringLiteral("Arquivo de Remessa"));
    F_ArquivoRemessaConsole = this;
    platform::FormBuilder ui(this);
    B_XML = AdicionaBotao(QStringLiteral("B_XML"), QStringLiteral("&XML"), QStringLiteral("Enviar XML"), B_Print);

    // The filter: company and account; the account's bank and agency are shown.
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    tlFiltro1 = corpo.make<TtlFiltro>("tlFiltro1");
    tlFiltro1->setFixedHeight(96);
    auto* grade = new QGridLayout;
    // The cast is unchecked and relies on the filter's own layout being a box layout. Index 0 puts
    // the grid ahead of whatever the filter already holds, and the stretch of 1 lets it take the
    // free space.
    static_cast<QBoxLayout*>(tlFiltro1->layout())->insertLayout(0, grade, 1);
    platform::Area filtro = platform::Area::over(tlFiltro1, grade, Arrange::Grid);
    DBKLP_Empresa = filtro.combo("DBKLP_Empresa", "Empresa", at(0, 1, 1, 3));
    platform::Area conta = filtro.nested(Arrange::Row, at(1, 1));
    EDT_ContaCorrente = conta.lineEdit("EDT_ContaCorrente");
    B_Conta = conta.button("B_Conta", "...");
    filtro.label({}, "Conta Corrente", at(1, 0));
    LBL_NomeBanco = filtro.display("LBL_NomeBanco", {}, at(1, 2, 1, 2));
    LBL_DescBanco = filtro.display("LBL_DescBanco", "Banco", at(2, 1));
    LBL_DescAgencia = filtro.display("LBL_DescAgencia", "Agência", at(2, 3));
    filtro.stretchColumn(3);
    for (QLabel* l : {LBL_NomeBanco, LBL_DescBanco, LBL_DescAgencia}) l->setText(QStringLiteral("-"));
    DBKLP_Empresa->setMinimumWidth(320);
    EDT_ContaCorrente->setMaximumWidth(140);
    B_Conta->setMaximumWidth(28);
    tlFiltro1->TelvarroOptions.MainTable = Main_CDS;
    // Resolves the typed number afresh each time the filter asks for its parameters, instead of
    // using the key kept in Sequencial_CT_Corrente as abreLista does. The bank is the one left by
    // the last successful account lookup.
    tlFiltro1->OnParam = [this](TtlFiltro&) {
        const QList<double> contas = ContasAtivasPorNumero(banco(), EmpresaSelecionada(), EDT_ContaCorrente->text());
        Main_CDS->bind(QStringLiteral("EMPRESA"), EmpresaSelecionada());
        // Just one match counts as an account: a result of {12} binds 12, while an empty result or
        // {12, 15} binds a null, which matches no remittance.
        Main_CDS->bind(QStringLiteral("SEQUENCIAL_CT_CORRENTE"), contas.size() == 1 ? QVariant(contas[0]) : QVariant());
        Main_CDS->bind(QStringLiteral("CODIGO_BANCO"), Codigo_Banco);
    };

    // The remittances of the account, newest first.
    cxGrid1DBTableView1 = corpo.grid("cxGrid1DBTableView1", Main_DTS,
                                     {{"SEQUENCIAL_REMESSA", "Chave", 60}, {"DATA", "Data", 150}, {"NUMERO_REMESSA", "Remessa", 70},
                                      {"DESC_TIPO_REMESSA", "Tipo Remessa", 130}, {"TITULOS", "Títulos", 60},
                                      {"NOME_ARQUIVO", "Arquivo", 200}, {"DATA_ENVIO", "Data Envio", 90}, {"USUARIO", "Usuário", 90}},
                                     grow(), platform::GridMode::Rows);
    Main_QRY->setSql(SqlListaRemessas());
    // The list's statement also yields columns that are not REMESSA's, so the table that receives
    // the writes is named explicitly.
    Main_DSP->updateTableName = QStringLiteral("TULVA_FIN.REMESSA");
    // Only REMESSA's own columns are written, by key alone.
    Main_QRY->afterOpen = [](platform::Dataset& q) {
        SetFlagKey(q, QStringLiteral("SEQUENCIAL_REMESSA"));
        SetFlagField(q,
                     QStringLiteral("NUMERO_CONTA;NOME_CONTA_CORRENTE;DESC_TIPO_REMESSA;TITULOS;VALOR_AGREGADO;"
                                    "IDENTIFICADOR_REMESSA;IDENTIFICADOR_REMESSA_SEM_EXT;REMESSA_PARAMETRO_COBRANCA"),
                     platform::ProviderFlags::none());
    };
    // These three hooks capture this and are taken off again in the destructor. The after-open and
    // after-post steps arrive by another way, through the overrides of TCF_EntryGrid7. A hook that
    // ends in abortSilently stops the post or the deletion it precedes.
    Main_CDS->afterInsert = [this](platform::Dataset&) { Main_CDSAfterInsert(); };
    Main_CDS->beforePost = [this](platform::Dataset&) { Main_CDSBeforePost(); };
    Main_CDS->beforeDelete = [this](platform::Dataset&) { Main_CDSBeforeDelete(); };

    Main_tlDataControl = new TtlDataControl(this);
    Main_tlDataControl->setObjectName(QStringLiteral("Main_tlDataControl"));
    Main_tlDataControl->MainTable = Main_CDS;
    // B_NovoClick runs ahead of the control's own insert: when it returns normally a new row
    // follows, when it aborts none does.
    Main_tlDataControl->setButtonInsert(B_Novo, [this] { B_NovoClick(); });
    Main_tlDataControl->setButtonEdit(B_Altera);
    Main_tlDataControl->setButtonDelete(B_Exclui);
    // Called by the control when it needs a detail window. The detail's save and new buttons exist
    // from then on, so they can be tied to the control here and not earlier. The window belongs to
    // the widget passed in, while the console is handed over as the one it works for.
    Main_tlDataControl->FormDetail = [this](QWidget* dono) {
        auto* detalhe = new TF_ArquivoRemessaDetalhe(this, dono);
        Main_tlDataControl->setButtonPost(detalhe->B_Grava);
        // A web-service account's "Novo" opens the wizard instead of a new row, as the list's own.
        Main_tlDataControl->setButtonPostInsert(detalhe->B_Novo, {}, [detalhe] { detalhe->NovoPlugBoleto(); });
        Main_tlDataControl->setFirstTabField(detalhe->cxDBDateEditDATA);
        return detalhe;
    };

    ui.on(B_XML, [this] { B_XMLClick(); });
    ui.on(B_Localiza, [this] { B_LocalizaClick(); });
    ui.on(B_Conta, [this] { B_ContaClick(); });
    // Goes through the button, not straight to the detail: click() does nothing on a disabled
    // button, so a double click obeys the same conditions as the button.
    ui.on(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    // textChanged also fires when the program sets the text, not just on typing. Code that fills
    // the box after a finished lookup must therefore lower V_PesquisarConta afterwards, as
    // B_ContaClick does.
    ui.on(EDT_ContaCorrente, &QLineEdit::textChanged, [this] {
        V_PesquisarConta = true;
        FContaDuplicada = false;
    });
    // Enter can raise this as well as leaving the box; V_PesquisarConta makes a repeat without a
    // change in between do nothing.
    ui.on(EDT_ContaCorrente, &QLineEdit::editingFinished, [this] { EDT_ContaCorrenteExit(); });
    // The same number may belong to another account under another company, so a choice here makes
    // the next exit from the account box look it up again. activated answers to the user alone, so
    // the selection made in FormShow does not trigger it.
    ui.on(DBKLP_Empresa, &QComboBox::activated, [this] { V_PesquisarConta = true; });
}

// The datasets come from the base class and outlive this destructor. An event during their own
// closing would otherwise call a hook whose captured console is already gone.
TF_ArquivoRemessa::~TF_ArquivoRemessa()
{
    Main_QRY->afterOpen = nullptr;
    Main_CDS->afterInsert = nullptr;
    Main_CDS->beforePost = nullptr;
    Main_CDS->beforeDelete = nullptr;
}

// The company code stored as the item's data; 0 when the box has no selection, because an invalid
// QVariant converts to 0.
double TF_ArquivoRemessa::EmpresaSelecionada() const { return DBKLP_Empresa->currentData().toDouble(); }

void TF_ArquivoRemessa::FormShow()
{
    // The list starts empty: no account yet.
    Main_CDS->bind(QStringLiteral("EMPRESA"), QVariant());
    Main_CDS->bind(QStringLiteral("SEQUENCIAL_CT_CORRENTE"), QVariant());
    Main_CDS->bind(QStringLiteral("CODIGO_BANCO"), QVariant());
    // Comes after the three nulls are bound, so a list opened by the inherited step finds no
    // account to match.
    TCF_EntryGrid7::FormShow();
    DBKLP_Empresa->clear();
    // Offers just the companies permitted to the database user. The label starts with the code
    // padded to two digits, so code 7 reads "( 07) " plus the name, and ordering by the label
    // (column 2) is ordering by code for codes of up to two digits.
    const auto empresas = banco().exec(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social
          FROM tulva_fis.empresa e
         WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                     WHERE p.username = tulva.usuario_banco())
         ORDER BY 2)"));
    for (int i = 0; i < empresas.rowCount(); ++i)
        DBKLP_Empresa->addItem(texto(empresas.value(i, 1)), empresas.value(i, 0).toDouble());
    // Items are stored as doubles and the current company is converted to one too, so findData
    // compares like with like. Without a match it gives -1 and the first company stays selected.
    const int atual = DBKLP_Empresa->findData(EmpresaAtual7().toDouble());
    if (atual >= 0) DBKLP_Empresa->setCurrentIndex(atual);
    // Nothing has been typed yet, so leaving the account box untouched must not start a lookup.
    V_PesquisarConta = false;
}

void TF_ArquivoRemessa::Main_CDSAfterOpen()
{
    // findField may give null, and a list without this column is accepted. The format keeps two
    // decimals and a leading zero, so an amount of 0 shows as a number and not as a blank.
    platform::Field* valor = Main_CDS->findField(QStringLiteral("VALOR_AGREGADO"));
    if (valor) valor->displayFormat = QStringLiteral("###,###,##0.00");
    TCF_EntryGrid7::Main_CDSAfterOpen();
}

// Forgets the account but leaves the company, Codigo_Banco and the description texts as they were.
// Clearing a filled box fires textChanged, which raises V_PesquisarConta again, so the next exit
// is handled even if nothing is typed.
void TF_ArquivoRemessa::LimpaConta()
{
    Sequencial_CT_Corrente = 0;
    EDT_ContaCorrente->clear();
    for (QLabel* l : {LBL_NomeBanco, LBL_DescBanco, LBL_DescAgencia}) l->setText(QStringLiteral("-"));
}

// Turns the typed number into the current account. One match fills the labels and opens the list,
// none clears the box and returns the cursor to it, and several hand over to the search window. It
// does nothing unless V_PesquisarConta was raised since the last run.
void TF_ArquivoRemessa::EDT_ContaCorrenteExit()
{
    if (!V_PesquisarConta) return;
    // Lowered before the work starts: the message boxes below take the focus from the box, and a
    // second exit raised by that must not repeat the lookup.
    V_PesquisarConta = false;
    // Blanks count as no number. The old list is closed too, so no remittances stay visible
    // without an account.
    if (EDT_ContaCorrente->text().trimmed().isEmpty()) {
        LimpaConta();
        B_Novo->setEnabled(false);
        B_Altera->setEnabled(false);
        Main_CDS->close();
        return;
    }
    bool achou = false;
    try {
        const QList<double> contas = ContasAtivasPorNumero(banco(), EmpresaSelecionada(), EDT_ContaCorrente->text());
        if (contas.size() == 1) {
            const auto c = banco().exec(QStringLiteral(R"(
                SELECT /*PRG# 7571*/ c.sequencial_conta_corrente, c.numero_conta, c.nome AS nome_conta, a.codigo_banco,
                       b.nome AS nome_banco, a.codigo_agencia, a.nome AS nome_agencia, a.sequencial_agencia
                  FROM tulva_fin.conta_corrente c
                  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                  JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
                 WHERE c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE AND c.ativa = 'S')"),
                {{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), contas[0]}});
            // The key that abreLista, the clean-up and the numbering of new remittances work with;
            // the text in the box is just its display.
            Sequencial_CT_Corrente = contas[0];
            LBL_NomeBanco->setText(texto(c.value(0, "nome_conta")));
            Codigo_Banco = c.value(0, "codigo_banco").toDouble();
            LBL_DescBanco->setText(texto(c.value(0, "codigo_banco")) + QStringLiteral("      ") + texto(c.value(0, "nome_banco")));
            LBL_DescAgencia->setText(texto(c.value(0, "codigo_agencia")) + QStringLiteral("      ")
                                     + texto(c.value(0, "nome_agencia")));
            DescricaoContaBanco = EDT_ContaCorrente->text() + QStringLiteral(" - ") + LBL_NomeBanco->text();
            FNomeConta = texto(c.value(0, "nome_conta"));
            // The account alone is not enough: with NO_Insert set, the button stays disabled.
            B_Novo->setEnabled(!NO_Insert);
            achou = true;
        } else if (contas.isEmpty()) {
            platform::Messages::erro(QStringLiteral("Conta não encontrada ou não pertence a esta empresa, ou não está homologada! "
                                                    "Por favor, verifique!"));
            B_Novo->setEnabled(false);
            LimpaConta();
            EDT_ContaCorrente->setFocus();
        } else {
            // Has to be set before the click below, which runs B_ContaClick at once and makes it
            // narrow the search to the typed number. achou stays false, so the list is not opened
            // from here even when the user picks an account.
            FContaDuplicada = true;
            platform::Messages::advertencia(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
            B_Conta->click();
        }
    } catch (const platform::Abort&) {
        // A silent cancel is not a failed lookup: it passes on to whoever started the action, and
        // the account is not cleared.
        throw;
    } catch (const std::exception&) {
        // A failed lookup ends without a message in the same state as an empty box: no account, no
        // list, and neither new nor edit available.
        LimpaConta();
        B_Novo->setEnabled(false);
        B_Altera->setEnabled(false);
        Main_CDS->close();
        return;
    }
    // Stands outside the try, so an error while opening the list reaches the caller and is not
    // taken for a failed account lookup.
    if (achou && !FContaDuplicada) B_LocalizaClick();
}

// Lets the user pick an account from a search window and takes it over by its key, so that
// accounts sharing a number can be told apart. It does not open the list; that is left to
// B_LocalizaClick.
void TF_ArquivoRemessa::B_ContaClick()
{
    // The companies and the typed number are bound, never written into the statement.
    QString sql = QStringLiteral(
        "SELECT a.codigo_banco AS \"Banco\", c.numero_conta AS \"Número Conta\", c.nome AS \"Nome\", "
        "c.sequencial_conta_corrente AS \"ID\", CASE c.tipo_remessa WHEN 'TM' THEN 'Telvarro Manual' "
        "WHEN 'PM' THEN 'PlugBoleto Manual' WHEN 'PA' THEN 'PlugBoleto Automático' END AS \"Tipo Remessa\" "
        "FROM tulva_fin.conta_corrente c JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
        "WHERE c.ativa = 'S' AND (c.codigo_empresa = :empresa_conta OR c.codigo_empresa IN "
        "(SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa_sessao))");
    // Two companies are bound: an account qualifies if it belongs to the one selected in the box,
    // or to a company that tulva_fis.filial links to the current one.
    platform::Params parametros{{QStringLiteral("empresa_conta"), EmpresaSelecionada()},
                                {QStringLiteral("empresa_sessao"), EmpresaAtual7()}};
    // Statement and parameter grow together: the placeholder exists just in this case, so the
    // value is bound just here.
    if (FContaDuplicada) {
        sql += QStringLiteral(" AND c.numero_conta = :numero_conta");
        parametros.bind(QStringLiteral("numero_conta"), EDT_ContaCorrente->text().trimmed());
    }
    TF_PesquisaGlobal7 pesquisa(this);
    // The value returned is used below as the account's key, which the statement delivers as its
    // fourth column, ID. Reordering the columns would change what this call has to ask for.
    const QVariant chave = pesquisa.Open(sql, 4, {}, pgStyle::pgWordSearch, 1, 2, parametros);
    // Null means nothing was chosen. The box then holds a single space, which B_LocalizaClick and
    // B_NovoClick trim to empty and refuse. Sequencial_CT_Corrente keeps its former value, so
    // those checks on the text are what stop its use.
    if (chave.isNull()) {
        EDT_ContaCorrente->setText(QStringLiteral(" "));
        for (QLabel* l : {LBL_NomeBanco, LBL_DescBanco, LBL_DescAgencia}) l->setText(QStringLiteral("-"));
        B_Novo->setEnabled(false);
        V_PesquisarConta = false;
        return;
    }
    FContaDuplicada = false;
    const auto c = banco().exec(QStringLiteral(R"(
        SELECT /*PRG# 7571*/ c.numero_conta, c.nome AS nome_conta, a.codigo_banco, b.nome AS nome_banco,
               a.codigo_agencia, a.nome AS nome_agencia
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE AND c.ativa = 'S')"),
        {{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), chave}});
    Sequencial_CT_Corrente = chave.toDouble();
    EDT_ContaCorrente->setText(texto(c.value(0, "numero_conta")));
    LBL_NomeBanco->setText(texto(c.value(0, "nome_banco")));
    Codigo_Banco = c.value(0, "codigo_banco").toDouble();
    LBL_DescBanco->setText(texto(c.value(0, "codigo_banco")) + QStringLiteral("      ") + texto(c.value(0, "nome_banco")));
    LBL_DescAgencia->setText(texto(c.value(0, "codigo_agencia")) + QStringLiteral("      ") + texto(c.value(0, "nome_agencia")));
    DescricaoContaBanco = EDT_ContaCorrente->text() + QStringLiteral(" - ") + LBL_NomeBanco->text();
    B_Novo->setEnabled(!NO_Insert);
    // Must follow the setText above, whose textChanged raised the flag. Left raised, it would make
    // the exit from the box look the number up again and, for a number shared by two accounts, ask
    // the user to choose once more.
    V_PesquisarConta = false;
}

// Binds the remembered key and not the typed number, so an account picked among several with the
// same number gets its own list. The dataset is closed first because new parameters take effect
// when it is opened again.
void TF_ArquivoRemessa::abreLista()
{
    Main_CDS->close();
    Main_CDS->bind(QStringLiteral("SEQUENCIAL_CT_CORRENTE"), Sequencial_CT_Corrente);
    Main_CDS->bind(QStringLiteral("EMPRESA"), EmpresaSelecionada());
    Main_CDS->bind(QStringLiteral("CODIGO_BANCO"), Codigo_Banco);
    Main_CDS->open();
}

void TF_ArquivoRemessa::B_LocalizaClick()
{
    // Closed before the check, so a refused search leaves no list of an earlier account on screen.
    Main_CDS->close();
    if (EDT_ContaCorrente->text().trimmed().isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Informe uma conta corrente!"));
        // Ends the whole action, not just this method: B_NovoClick or the button's handler does
        // not go on either.
        platform::abortSilently();
    }
    abreLista();
    // Runs after the list is open, so the remittances are shown even when the clean-up fails.
    VerificaEDeletaRemessasZeradas();
}

void TF_ArquivoRemessa::VerificaEDeletaRemessasZeradas()
{
    // Today's empty remittances of the account go, except those another user is still building.
    bool apagou = false;
    try {
        apagou = ExcluiRemessasZeradas(banco(), EmpresaSelecionada(), Sequencial_CT_Corrente, QDate::currentDate()) > 0;
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception&) {
        // a failed clean-up leaves the list as it was
    }
    // Reloads when at least one remittance was deleted. It calls abreLista and not
    // B_LocalizaClick, which would start this clean-up again.
    if (apagou) abreLista();
}

// Reads the kind from the database each time, by the number in the box. No match or several give
// an empty text, which B_NovoClick treats like "TM": no wizard.
QString TF_ArquivoRemessa::TipoParametrizacaoBoleto()
{
    const QList<double> contas = ContasAtivasPorNumero(banco(), EmpresaSelecionada(), EDT_ContaCorrente->text());
    if (contas.size() != 1) return {};
    return texto(banco().scalar(QStringLiteral(
        "SELECT CC.TIPO_REMESSA FROM TULVA_FIN.CONTA_CORRENTE CC  WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CC"),
        {{QStringLiteral("SEQ_CC"), contas[0]}}));
}

void TF_ArquivoRemessa::B_NovoClick()
{
    if (EDT_ContaCorrente->text().trimmed().isEmpty()) {
        platform::Messages::show({platform::MessageKind::Padrao,
                                  QStringLiteral("É Obrigatório informar a conta corrente para gerar uma nova remessa."),
                                  QMessageBox::Critical});
        platform::abortSilently();
    }
    // Forces a full lookup even when the box was not touched since the last one. For a valid
    // account this also reopens the list through B_LocalizaClick, so a row inserted afterwards
    // goes into the list of the account just checked.
    V_PesquisarConta = true;
    EDT_ContaCorrenteExit();
    const QString tipo = TipoParametrizacaoBoleto();
    // Returning here lets the data control insert the row, which Main_CDSAfterInsert then fills.
    if (tipo != u"PM" && tipo != u"PA") return;
    // A web-service account gets its remittances from the wizard, one per kind; no row here.
    {
        // Runs modally, and the inner block destroys the wizard before the list is read again.
        TF_RemessaPlugBoleto assistente(this, this);
        platform::Dialogs::exec(assistente);
    }
    // The list again, with the clean-up of the day's empty remittances.
    B_LocalizaClick();
    // The wizard has already done the work; without this abort the data control would go on and
    // insert an extra row.
    platform::abortSilently();
}

// Gives the new row its key, bank, company, date and a proposed number: with 41 as the highest
// stored number, 42 is shown. The account column is left alone here; Main_CDSBeforePost fills it
// if it is still null.
void TF_ArquivoRemessa::Main_CDSAfterInsert()
{
    platform::Dataset& d = *Main_CDS;
    d.field(QStringLiteral("SEQUENCIAL_REMESSA")).setValue(ProximoSequencial7(QStringLiteral("TULVA_FIN.SQ_REMESSA")));
    d.field(QStringLiteral("CODIGO_BANCO")).setValue(Codigo_Banco);
    d.field(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    d.field(QStringLiteral("DATA")).setValue(DataServidor7());
    Numero_Remessa = ProximoNumeroRemessa(banco(), EmpresaSelecionada(), Sequencial_CT_Corrente);
    d.field(QStringLiteral("NUMERO_REMESSA")).setValue(Numero_Remessa);
}

// Last step before a row is written, for new and edited rows alike. It sets the identifier, makes
// sure there is an account, then records the default bank; an abort on the way leaves the row
// unposted.
void TF_ArquivoRemessa::Main_CDSBeforePost()
{
    platform::Dataset& d = *Main_CDS;
    // Kept for Main_CDSAfterPost, where the dataset has already left the insert state and can no
    // longer tell a new row from an edited one.
    inserindo_ = d.state() == platform::DatasetState::Insert;
    // Worked out from the bank and date in the row itself, so a date changed in the detail counts.
    // An edited row keeps the identifier it has.
    if (inserindo_)
        d.field(QStringLiteral("IDENTIFICADOR_REMESSA"))
            .setValue(IdentificadorNovaRemessa(banco(), d.field(QStringLiteral("CODIGO_BANCO")).asFloat(),
                                               d.field(QStringLiteral("DATA")).asDateTime()));
    // The account is checked before the company's default bank changes: a refused post leaves
    // the company as it was.
    if (d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull()) {
        // Bank, number and company must all fit, so an equal number at another bank is not taken.
        // If several accounts still qualify, the lowest key wins: of 12 and 15, 12 is used.
        const QVariant conta = banco().scalar(QStringLiteral(R"(
            SELECT /*PRG# 7571*/ c.sequencial_conta_corrente
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :CODIGO_BANCO AND c.numero_conta = :NUMERO_CONTA AND c.ativa = 'S'
               AND (c.codigo_empresa = :CODIGO_EMPRESA
                    OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                             WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA))
             ORDER BY c.sequencial_conta_corrente LIMIT 1)"),
            {{QStringLiteral("CODIGO_BANCO"), d.field(QStringLiteral("CODIGO_BANCO")).value()},
             {QStringLiteral("NUMERO_CONTA"), EDT_ContaCorrente->text().trimmed()},
             {QStringLiteral("CODIGO_EMPRESA"), d.field(QStringLiteral("CODIGO_EMPRESA")).value()}});
        if (conta.isNull()) {
            platform::Messages::advertencia(QStringLiteral("Conta Corrente não informada ou inválida para o banco informado !"));
            platform::abortSilently();
        }
        d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
    }
    // Reached on edits too, not just on new rows: the bank of the remittance posted last becomes
    // the company's default.
    banco().execute(QStringLiteral("UPDATE /*PRG# 7571*/ TULVA_FIN.PARAMETROS\n   SET BANCO_PADRAO = :BANCO\n WHERE CODIGO_EMPRESA = :EMPRESA"),
                    {{QStringLiteral("BANCO"), d.field(QStringLiteral("CODIGO_BANCO")).value()},
                     {QStringLiteral("EMPRESA"), d.field(QStringLiteral("CODIGO_EMPRESA")).value()}});
}

void TF_ArquivoRemessa::Main_CDSAfterPost()
{
    // The stored remittance is this session's while its instructions are gathered.
    const QVariant chave = Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value();
    // A new remittance has no instructions yet and would count as empty in another session's
    // clean-up; the reservation prevents that. Edited rows are not reserved.
    if (inserindo_ && !chave.isNull()) ReservaRemessa(banco(), chave.toDouble());
    // Reset so the mark of this post does not carry over to a later one.
    inserindo_ = false;
    TCF_EntryGrid7::Main_CDSAfterPost();
}

// A single instruction is enough to refuse: the abort after the message cancels the deletion and
// the row stays.
void TF_ArquivoRemessa::Main_CDSBeforeDelete()
{
    const auto r = banco().exec(QStringLiteral(
        " select 1 from tulva_fin.instrucao_titulo where sequencial_remessa = :sequencial_remessa"),
        {{QStringLiteral("sequencial_remessa"), Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value()}});
    if (r.rowCount() > 0) {
        platform::Messages::erro(QStringLiteral("Não é possível excluir esta Remessa pois existem instruções adicionadas.\r\n"
                                                "Exclua as instruções para continuar."));
        platform::abortSilently();
    }
}

// Previews the report of the remittance under the cursor; without an open, filled list it does
// nothing and shows no message.
void TF_ArquivoRemessa::B_PrintClick()
{
    if (!Main_CDS->active() || Main_CDS->isEmpty()) return;
    // Stays a null image if loading the logo throws, and is passed to the report like that.
    QImage logo;
    try {
        logo = LogotipoEmpresa7();
    } catch (const std::exception&) {
        // the report prints without it
    }
    RelatorioRemessa relatorio(banco(), Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat(), logo);
    relatorio.preview();
}

void TF_ArquivoRemessa::B_XMLClick()
{
    if (!Main_CDS->active() || Main_CDS->isEmpty()) return;
    // Loaded anew for each sending, for the company selected in the box, so changed settings apply
    // without reopening the console.
    const frame::ParametrosEdoc edoc = frame::CarregaParametrosEdoc(banco(), EmpresaSelecionada());
    EnviaXmlRemessa(banco(), Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat(), edoc);
}

// Builds a new console on each call. Its constructor has already set F_ArquivoRemessaConsole by
// the time AbreFormulario receives the window together with the F_ArquivoRemessa pointer.
void MostraArquivoRemessa(bool modal) { AbreFormulario(F_ArquivoRemessa, new TF_ArquivoRemessa(), modal); }

} // namespace tulva::cob::remessa
