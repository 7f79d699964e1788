// The detail window of a collection account: the account typed in its header, the controls of
// its tabs bound to the list's row, what the account kind enables, the exit checks and lookups of
// its tabs, and the homologation's return number.
#include "ParametrosCobrancaDetalheSupport.h"

#include "frame/TF_PesquisaGlobal5.h"
#include "payments/collection_parameters/ParametrosCobranca.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace tulva;
using tulva::payments::TF_ParametrosCobrancaDetalhe;

namespace {

using ParametrosCobrancaDetalhe = test::ParametrosCobranca;

// Replaces an edit's text by key events, so whatever the edit does with typed characters takes
// part, unlike setText. An empty text sends no key at all: the old text is left selected, not
// removed, and a caller that wants the edit empty must press Delete itself.
void Digita(QLineEdit* e, const QString& texto)
{
    e->selectAll();
    QTest::keyClicks(e, texto);
}

// Chooses, in the next lookup, the row whose column holds the value.
void EscolheNaPesquisa(test::ScriptedUi& ui, const QString& coluna, const QVariant& valor)
{
    // The answer is queued here and runs when the dialog opens, so this must be called before the
    // click that opens it, and the values are captured by copy. The cast is unchecked: the next
    // modal dialog has to be the global lookup.
    ui.onModal([coluna, valor](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
        EXPECT_TRUE(p.Query->locate(coluna, valor)) << coluna.toStdString();
        return QDialog::Accepted;
    });
}

// ---------------------------------------------------------------------------------------------
// The account typed in the header.

struct CasoConta {
    const char* nome;
    // Typed exactly as given, surrounding blanks included.
    const char* numero;
    bool editando = false; // an existing account row instead of a new one
    // The texts of all the message boxes shown, joined by a bar; empty when none may appear.
    const char* mensagem = "";
    // Whether the header's exit handler must end by throwing platform::Abort.
    bool aborta = false;
    // Expected ContaValida, which for a new row also decides whether B_Novo is enabled.
    bool valida = false;
    // Expected SequencialCC; 0 when no account was taken.
    double sequencial = 0;
    // Expected bank label, the bank's code and name; empty when no account was taken.
    const char* banco = "";
    bool pesquisa = false; // the account lookup opened
};

// The shared fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface rather than TestWithParam.
class ContaDigitada : public test::ParametrosCobranca, public ::testing::WithParamInterface<CasoConta> {};

// Types one number into the header, leaves the edit and compares the window's state, the messages
// and the abort with the case. The same step runs on a new row or on saved row 4510.
TEST_P(ContaDigitada, TheHeaderTakesOnlyAnAccountOfTheListsCompany)
{
    const CasoConta& c = GetParam();
    auto& l = lista();
    bool abortou = false;
    int pesquisas = 0;
    const auto passo = [&](TF_ParametrosCobrancaDetalhe& d) {
        // Turns down any lookup that opens and counts it, so the ambiguous number stays unresolved
        // here; the test after this one accepts a row instead.
        ui.onModal([&](QDialog&) {
            ++pesquisas;
            return QDialog::Rejected;
        });
        d.EDT_ContaCorrente->setText(QString::fromLatin1(c.numero));
        // The abort is caught inside the step, so the checks below still run after a refused
        // number and the row is still cancelled.
        try {
            d.EDT_ContaCorrenteExit();
        } catch (const platform::Abort&) {
            abortou = true;
        }
        EXPECT_EQ(d.ContaValida, c.valida);
        EXPECT_EQ(d.SequencialCC, c.sequencial);
        EXPECT_EQ(d.LBLDescBanco->text(), QString::fromLatin1(c.banco));
        // A saved row keeps the button enabled on its own account; a new row needs a valid account
        // first.
        EXPECT_EQ(d.B_Novo->isEnabled(), c.valida || c.editando);
        // Drops the pending insert or edit, so the case stores nothing.
        l.MainTable().cancel();
    };
    if (c.editando)
        l.Altera(4510, passo);
    else
        l.Novo(passo);
    // Comparing the joined texts checks the wording, the number and the order of the messages at
    // once.
    EXPECT_EQ(ui.texts().join(u'|'), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(abortou, c.aborta);
    EXPECT_EQ(pesquisas > 0, c.pesquisa);
}

// One text serves both a number that no account has and a number of another company's account, so
// the user is not told which of the two it was.
const char* const kNaoEncontrada =
    "Conta não encontrada ou não pertence a esta empresa, ou não está homologada! Por favor, verifique!";

// The numbers are those of the seeded accounts. "6060" exists as account 4505, but of company 2,
// so a list of company 1 answers as it does for "1234", which no account has. " 8888 " still finds
// account 4502, so the blanks around a number do not count. "9999" matches 4503 and 4504: a new
// row gets the message and the lookup, while row 4510 stays on account 4501 with neither.
INSTANTIATE_TEST_SUITE_P(Numeros, ContaDigitada, ::testing::Values(
    CasoConta{.nome = "Uma", .numero = "7777", .valida = true, .sequencial = 4501, .banco = "341      ITAU"},
    CasoConta{.nome = "UmaComBrancos", .numero = " 8888 ", .valida = true, .sequencial = 4502, .banco = "1      BANCO DO BRASIL"},
    CasoConta{.nome = "Varias", .numero = "9999", .mensagem = "Existe mais de uma conta com esse número, por favor, use a pesquisa.", .pesquisa = true},
    CasoConta{.nome = "Nenhuma", .numero = "1234", .mensagem = kNaoEncontrada, .aborta = true},
    CasoConta{.nome = "DeOutraEmpresa", .numero = "6060", .mensagem = kNaoEncontrada, .aborta = true},
    // An account row already saved keeps its account: several accounts of the number change nothing.
    CasoConta{.nome = "VariasEditando", .numero = "9999", .editando = true, .valida = true, .sequencial = 4501, .banco = "341      ITAU"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Follows the ambiguous number to its end: the lookup opens from the exit handler itself, and the
// account accepted there fills the header as a single match would.
TEST_F(ParametrosCobrancaDetalhe, TheAccountLookupOffersTheCompanysAccountsOfTheTypedNumberAfterSeveralMatched)
{
    auto& l = lista();
    QStringList oferecidas;
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        ui.onModal([&](QDialog& dlg) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            // The walk leaves the query past its last row, so the locate below must come after it:
            // the row the query stands on is the one accepted.
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) oferecidas << p.Query->field(QStringLiteral("ID")).asString();
            EXPECT_TRUE(p.Query->locate(QStringLiteral("ID"), 4503));
            return QDialog::Accepted;
        });
        d.EDT_ContaCorrente->setText(QStringLiteral("9999"));
        d.EDT_ContaCorrenteExit();
        // Account 4503 is taken from the lookup; the typed "9999" alone could have meant 4504 as
        // well.
        EXPECT_EQ(d.SequencialCC, 4503);
        EXPECT_EQ(d.LBLDescConta->text(), QStringLiteral("PRIMEIRA 9999"));
        EXPECT_EQ(d.LBLDescAgencia->text(), QStringLiteral("0450      CENTRO ITAU"));
        EXPECT_TRUE(d.B_Novo->isEnabled());
        // The lookup copies none of bank 341's defaults: leaving the edit or opening the tabs does.
        for (const char* c : {"LOCAL_PAGAMENTO", "VERSAO_LEIAUTE_ARQUIVO", "DENSIDADE_GRAVACAO"})
            EXPECT_TRUE(l.MainTable().field(QString::fromLatin1(c)).isNull()) << c;
        // Cancelled so that the new row is not saved with the chosen account.
        l.MainTable().cancel();
    });
    // Sorted because the order of the lookup's rows is not part of the check. The comparison is of
    // the whole list, so an account with another number, such as 4501, would fail it.
    oferecidas.sort();
    EXPECT_EQ(oferecidas, QStringList({QStringLiteral("4503"), QStringLiteral("4504")}));
}

// ---------------------------------------------------------------------------------------------
// The tabs' controls and the row.

TEST_F(ParametrosCobrancaDetalhe, EveryControlOfTheTabsIsBoundToItsColumnOfTheListsRow)
{
    // Pairs of a control's object name and its column, grouped by tab. A column may have two
    // controls: PREFIXO_BOLETO_CONTA is shown by both DBEPrefixoN and DBEPrefixoCodConvenio. A
    // renamed control or column has to be changed here too.
    const QList<std::pair<const char*, const char*>> ligacoes = {
        // Header and "Convênio".
        {"DBCMB_TipoConta", "TIPO_COBRANCA_CONTA"}, {"CXRDG_CNAB", "LAYOUT_REMESSA"},
        {"CXDBRDG_TipoCobranca", "TIPO_COBRANCA_CARTEIRA"}, {"CXDBRG_ImprimeBoleto", "IMPRIME_BOLETO"},
        {"DBECodigo", "CODIGO_CARTEIRA"}, {"DBEDescricao", "DESCRICAO"}, {"DBECarteiraBoleto", "CARTEIRA_IMPRESSAO"},
        {"DBECarteiraRemessa", "CARTEIRA_REMESSA"}, {"CXDBSPE_DiasProtesto", "DIAS_PROTESTO"},
        {"CXDBSPE_DiasDevolucao", "DIAS_DEVOLUCAO"}, {"DBE1Instrucao", "INSTRUCAO_1"}, {"DBE2Instrucao", "INSTRUCAO_2"},
        {"DBEVariacao", "VARIACAO"}, {"DBEEspecieBoleto", "ESPECIE_BOLETO"}, {"DBE_PrefixoBoleto", "PREFIXO_BOLETO_CARTEIRA"},
        {"DBEIdEmpresa", "IDENTIFICACAO_EMPRESA_COBRANCA"}, {"DBECodEmpBanco", "CODIGO_EMPRESA_BANCO"},
        {"DBEEspecie", "ESPECIE_COBRANCA"}, {"DBEContaContabil", "CODIGO_EMPENHO"}, {"DBEMoraDiaria", "PERCENTUAL_MORA_DIARIA"},
        {"DBEMulta", "MULTA"}, {"cxDiasVencimento", "DIAS_RECEB_APOS_VENCIMENTO"}, {"CXDBRG_Vencimento", "IMPRESSAO_VENCIMENTO_FAT"},
        {"DBCHK_NaoImprimir", "NAO_EMITE_BOLETO_FATURAMENTO"}, {"DBEInstrucaoRegistro", "CODIGO_INSTRUCAO_COBRANCA"},
        {"DBENumeroRemessa", "NUMERO_REMESSA"}, {"DBEdit_NumeroRetorno", "SEQUENCIAL_RETORNO"},
        // "Boleto".
        {"CXDBRDG_NumeroDoc", "NUMERO_DOCUMENTO_BOLETO"}, {"DBEPostoAgencia", "POSTO_AGENCIA"}, {"DCBMAceite", "ACEITE_COBRANCA"},
        {"DBEUsoBanco", "USO_BANCO_COBRANCA"}, {"DBEPrefixoN", "PREFIXO_BOLETO_CONTA"}, {"DBECip", "CIP"},
        {"DBELocalPagamento", "LOCAL_PAGAMENTO"}, {"DBCHK_ImprimeLinhaDigitavel", "LINHA_DIGITAVEL_RECIB_PAGADOR"},
        {"DBECodigoOperacao", "CODIGO_OPERACAO"}, {"DBEInicioFaixa", "NOSSO_NUMERO_INI"}, {"DBEFimFaixa", "NOSSO_NUMERO_FIM"},
        {"DBEPrefixoCodConvenio", "PREFIXO_BOLETO_CONTA"}, {"DBEQtAviso", "QUANTIDADE_RESTA_MSG"},
        {"CHK_AvisoTerminoFaixa", "FLAG_MENSAGEM"}, {"CHK_RegraPadraoNossoNumero", "NOSSO_NUMERO_REGRA_PADRAO"},
        {"DBEBeneficiario", "CODIGO_CEDENTE"}, {"DBEBeneficiarioDigito", "DIGITO_CEDENTE"}, {"DBENomeBeneficiario", "NOME_BENEFICIARIO"},
        {"DBEdt_CodigoConvenioPagamento", "CODIGO_CONVENIO_PAGAMENTO"}, {"DBCHK_ImprimeEndBeneficiario", "IMPRIME_ENDERECO_CEDENTE"},
        {"DBEEnderecoBeneficiario", "ENDERECO"}, {"DBENumeroBeneficiario", "NUMERO"}, {"DBEBairroBeneficiario", "BAIRRO"},
        {"DBECidadeBeneficiario", "CIDADE"}, {"DBEUFBeneficiario", "UF"}, {"DBTDescUF", "DESCRICAO_UF"}, {"DBECepBeneficiario", "CEP"},
        {"DBCHK_ImprimeSacadorAvalista", "IMPRIME_SACADOR_AVALISTA"}, {"DBENomeSacadorAvalista", "SACADOR_AVALISTA"},
        {"CXDBRDG_TipoPessoa", "TIPO_PESSOA_AVALISTA"}, {"DBECPFCNPJ", "CPF_CNPJ_AVALISTA"},
        {"CXDBRDG_Responsabilidade", "BOLETO_RESPONSABILIDADE"}, {"DBMObsBoleto", "OBSERVACAO_BOLETO"},
        {"DBCHK_GeraObservacaoPadraoVariaveis", "GERAR_OBS_PADRAO_VARIAVEIS"},
        // "Remessa".
        {"DBCHK_ReiniciaNumeracao", "NUMERACAO_REMESSA_ANUAL"}, {"CXDBRDG_EnviarCNPJ", "TIPO_CNPJ_REMESSA"},
        {"DBEGeraRemessa", "REMESSA_COBRANCA_ELETRONICA"}, {"DBEPrefixoRemessa", "PREFIXO_REMESSA"},
        {"ckbIgnorarPadroesPrefixo", "IGNORAR_PREFIXO_REMESSA"}, {"DBEExtensaoRemessa", "EXTENSAO_REMESSA"},
        {"ckbIgnorarPadroesExtensao", "IGNORAR_EXTENSAO_REMESSA"}, {"DBEVersaoLayoutArquivoRemessa", "VERSAO_LEIAUTE_ARQUIVO"},
        {"DBEVersaoLayoutLoteRemessa", "VERSAO_LEIAUTE_LOTE"}, {"DBEDensidadeGravacaoRemessa", "DENSIDADE_GRAVACAO"},
        {"DBEDiretorioRemessa", "DIRETORIO_REMESSA_CONTA"}, {"DBEAutoTextoRemessa", "ID_AUTO_TEXTO"},
        {"DBEEmailRemessa", "EMAIL_NOTIFICACAO"}, {"DBCHK_GerarRemessaNFE", "GERAR_REMESSA_XML_NFE"},
    };
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        for (const auto& [nome, coluna] : ligacoes) {
            // A name that is not found gives a null pointer, which dynamic_cast passes on, so the
            // assertion below catches a missing control as well as one that is not data-aware.
            auto* controle = dynamic_cast<platform::DataAware*>(d.findChild<QWidget*>(QString::fromLatin1(nome)));
            ASSERT_NE(controle, nullptr) << nome;
            // The detail window edits the list's own row: its controls hang on the list's data
            // source and not on a copy that would have to be written back.
            EXPECT_EQ(controle->dataSource(), l.janela->DS_MainTable) << nome;
            // The field name is compared in capitals, so the case it is written in on the control
            // does not matter.
            EXPECT_EQ(controle->dataField().toUpper(), QString::fromLatin1(coluna)) << nome;
            // Every column is one of the list's row.
            EXPECT_NE(controle->field(), nullptr) << nome;
        }
        // Values shown and stored as the value lists give them.
        EXPECT_EQ(d.DBEPostoAgencia->text(), QStringLiteral("12"));
        // The seeded row holds 'P' in NUMERO_DOCUMENTO_BOLETO, the value of the third button.
        EXPECT_EQ(d.CXDBRDG_NumeroDoc->itemIndex(), 2); // "Pedido" = 'P'
        EXPECT_TRUE(d.DBCHK_ImprimeEndBeneficiario->isChecked());
        EXPECT_EQ(d.DCBMAceite->currentText(), QStringLiteral("N"));
        EXPECT_EQ(d.CXDBSPE_DiasProtesto->text(), QStringLiteral("5"));
        EXPECT_EQ(d.CXRDG_CNAB->itemIndex(), 0); // "240 Febraban" = 0
        // Choosing a button must reach the row at once, before any save: index 1 stores 'N'.
        d.CXDBRDG_NumeroDoc->setItemIndex(1);
        EXPECT_EQ(l.MainTable().field(QStringLiteral("NUMERO_DOCUMENTO_BOLETO")).asString(), QStringLiteral("N"));
        // The button's index is not the stored number: index 1 stands for 3, while index 0 stands
        // for 0.
        d.CXRDG_CNAB->setItemIndex(1);
        EXPECT_EQ(l.MainTable().field(QStringLiteral("LAYOUT_REMESSA")).asInteger(), 3); // "240 Autbank"
        d.DBCHK_ImprimeLinhaDigitavel->click();
        EXPECT_EQ(l.MainTable().field(QStringLiteral("LINHA_DIGITAVEL_RECIB_PAGADOR")).asInteger(), 1);
        // The two edits differ in how they treat letters: "Uso" is stored as typed, while "abc1"
        // is stored as "ABC1".
        Digita(d.DBEUsoBanco, QStringLiteral("Uso"));
        Digita(d.DBEBeneficiario, QStringLiteral("abc1"));
        // The save is clicked right after typing, with no exit forced, and the text of the last
        // edit must still be in the saved row.
        d.B_Grava->click();
    });
    // Read back from the table after the window has closed. concat_ws leaves out nulls, so a value
    // that was not stored would shorten the text and fail the comparison.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', numero_documento_boleto, layout_remessa, linha_digitavel_recib_pagador, "
                                   "uso_banco_cobranca, codigo_cedente) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 4510")).toString(),
              QStringLiteral("N/3/1/Uso/ABC1"));
}

// The layout, among the container's and those nested in it, that holds the widget.
QLayout* LayoutCom(QLayout* layout, QWidget* w)
{
    // A null layout counts as not found, which lets the recursion pass on the items that hold no
    // layout.
    if (!layout) return nullptr;
    // indexOf sees just the layout's direct items and gives -1 for a widget nested deeper, hence
    // the search below.
    if (layout->indexOf(w) >= 0) return layout;
    // Depth first, in item order. For an item holding a widget or a spacer, layout() is null and
    // the call returns at once.
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* dentro = LayoutCom(layout->itemAt(i)->layout(), w)) return dentro;
    return nullptr;
}

// Ties three things together: the columns the save demands, the controls that show them and the
// stars that mark them. A new essential column needs a pair in this list and a star named
// LBL_Essencial_ followed by the control's object name.
TEST_F(ParametrosCobrancaDetalhe, ARedStarStandsBesideTheControlOfEveryEssentialValue)
{
    // Every column of the essential-values check and its control; the return settings' two have
    // theirs on the "Retorno" tab.
    const QList<std::pair<const char*, const char*>> essenciais = {
        {"SEQUENCIAL_CONTA_CORRENTE", "EDT_ContaCorrente"}, {"TIPO_COBRANCA_CONTA", "DBCMB_TipoConta"},
        {"LAYOUT_REMESSA", "CXRDG_CNAB"}, {"TIPO_COBRANCA_CARTEIRA", "CXDBRDG_TipoCobranca"},
        {"IMPRIME_BOLETO", "CXDBRG_ImprimeBoleto"}, {"DESCRICAO", "DBEDescricao"}, {"CARTEIRA_IMPRESSAO", "DBECarteiraBoleto"},
        {"CARTEIRA_REMESSA", "DBECarteiraRemessa"}, {"DIAS_PROTESTO", "CXDBSPE_DiasProtesto"},
        {"IDENTIFICACAO_EMPRESA_COBRANCA", "DBEIdEmpresa"}, {"CODIGO_EMPRESA_BANCO", "DBECodEmpBanco"},
        {"ESPECIE_COBRANCA", "DBEEspecie"}, {"CODIGO_EMPENHO", "DBEContaContabil"}, {"PERCENTUAL_MORA_DIARIA", "DBEMoraDiaria"},
        {"MULTA", "DBEMulta"}, {"CODIGO_INSTRUCAO_COBRANCA", "DBEInstrucaoRegistro"}, {"IMPRESSAO_VENCIMENTO_FAT", "CXDBRG_Vencimento"},
        {"ESPECIE_BOLETO", "DBEEspecieBoleto"}, {"ACEITE_COBRANCA", "DCBMAceite"}, {"NUMERO_DOCUMENTO_BOLETO", "CXDBRDG_NumeroDoc"},
        {"LOCAL_PAGAMENTO", "DBELocalPagamento"}, {"CODIGO_CEDENTE", "DBEBeneficiario"}, {"DIGITO_CEDENTE", "DBEBeneficiarioDigito"},
        {"NOME_BENEFICIARIO", "DBENomeBeneficiario"}, {"IMPRIME_ENDERECO_CEDENTE", "DBCHK_ImprimeEndBeneficiario"},
        {"NOSSO_NUMERO_INI", "DBEInicioFaixa"}, {"NOSSO_NUMERO_FIM", "DBEFimFaixa"}, {"FLAG_MENSAGEM", "CHK_AvisoTerminoFaixa"},
        {"NOSSO_NUMERO_REGRA_PADRAO", "CHK_RegraPadraoNossoNumero"}, {"OBSERVACAO_BOLETO", "DBMObsBoleto"},
        {"TIPO_REMESSA", "CMB_TipoRemessa"}, {"NUMERACAO_REMESSA_ANUAL", "DBCHK_ReiniciaNumeracao"},
        {"TIPO_CNPJ_REMESSA", "CXDBRDG_EnviarCNPJ"}, {"REMESSA_COBRANCA_ELETRONICA", "DBEGeraRemessa"},
        {"PREFIXO_REMESSA", "DBEPrefixoRemessa"}, {"EXTENSAO_REMESSA", "DBEExtensaoRemessa"},
        {"RETORNO_DATA_BAIXA_TITULO", "CXDBRDG_BaixarTituloCom"}, {"RETORNO_COBRANCA_ELETRONICA", "DBEProcessaRetorno"},
    };
    QStringList colunas;
    for (const auto& e : essenciais) colunas << QString::fromLatin1(e.first);
    // The lists must agree in order as well as in content, so this table follows the order of
    // ColunasEssenciais().
    EXPECT_EQ(colunas, payments::ColunasEssenciais());

    lista().Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        QList<QLabel*> marcas;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text() == QStringLiteral("*")) marcas << l;
        // Counted over the whole window, so a star beside a control that is not essential fails
        // even though each expected one is found below.
        EXPECT_EQ(marcas.size(), essenciais.size());
        for (const auto& [coluna, nome] : essenciais) {
            SCOPED_TRACE(coluna);
            QWidget* controle = d.findChild<QWidget*>(QString::fromLatin1(nome));
            // An assertion inside the step leaves the step alone, not the test: the loop ends at
            // the first control that is missing.
            ASSERT_NE(controle, nullptr);
            auto* marca = d.findChild<QLabel*>(QStringLiteral("LBL_Essencial_") + QString::fromLatin1(nome));
            ASSERT_NE(marca, nullptr);
            EXPECT_EQ(marca->text(), QStringLiteral("*"));
            // The Active group is named so that the colour read does not depend on the palette's
            // current group.
            EXPECT_EQ(marca->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
            // In the control's own place, right after it.
            QLayout* lado = LayoutCom(controle->parentWidget()->layout(), controle);
            // The search starts from the layout of the control's parent, since the control may sit
            // in a row nested inside it.
            ASSERT_NE(lado, nullptr);
            // Neighbours in the layout's item order: a control at index 2 needs its star at index
            // 3.
            EXPECT_EQ(lado->indexOf(marca), lado->indexOf(controle) + 1);
        }
        // On the tab in front: beside the control, at its top.
        d.resize(1100, 700);
        // Lets the pending resize and layout events run; before that the geometries read below
        // could still be the old ones.
        QApplication::processEvents();
        // Three controls of the front tab stand for the rest, because pages that are not shown may
        // not have been laid out yet.
        for (QWidget* controle : std::initializer_list<QWidget*>{d.DBEDescricao, d.CXDBSPE_DiasProtesto, d.CXDBRG_ImprimeBoleto}) {
            // Both geometries are relative to the parent widget. They can be compared because the
            // check above found the control and its star in the same layout.
            const QRect c = controle->geometry();
            const QRect m = d.findChild<QLabel*>(QStringLiteral("LBL_Essencial_") + controle->objectName())->geometry();
            // QRect::right() is the last column inside the rectangle. For a control at left 100
            // and width 50 it is 149, so a star that touches the control starts at 150, and one at
            // 157 is the farthest the next check allows.
            EXPECT_GE(m.left(), c.right()) << controle->objectName().toStdString();
            EXPECT_LE(m.left() - c.right(), 8) << controle->objectName().toStdString();
            // Equal tops matter for the tall controls: a star centred beside the button group
            // would fail here.
            EXPECT_EQ(m.top(), c.top()) << controle->objectName().toStdString();
        }
        d.MainTable->cancel();
    });
}

// ---------------------------------------------------------------------------------------------
// The account kind: remittance types, CNAB standards and the remittance file's edits.

struct CasoTipo {
    const char* nome;
    // TIPO_COBRANCA_CONTA of the row, 'T' or 'P'; the other expectations follow mainly from it.
    const char* tipoConta;
    // An empty text puts NULL in the column.
    const char* tipoRemessa; // the row's before
    int layout;              // the row's LAYOUT_REMESSA
    // The combo's whole list, in order.
    QStringList itens;
    // The entry shown as chosen once the window is open.
    const char* escolhido;
    const char* gravado;     // TIPO_REMESSA after showing
    const char* primeiro;    // caption of the first CNAB button
    // In the order of the buttons in the group.
    QList<bool> cnab;        // the four buttons enabled
    bool versoes;            // the layout-version edits enabled
    bool escritor;           // writer name and prefix enabled
};

class TipoConta : public test::ParametrosCobranca, public ::testing::WithParamInterface<CasoTipo> {};

// Rewrites the kind, type and layout of row 4510, opens it and compares what the window offers. No
// control is touched before the first checks, so a corrected TIPO_REMESSA is the work of showing
// the row.
TEST_P(TipoConta, TheKindChoosesTheRemittanceTypesAndWhatTheRemittanceFileOffers)
{
    const CasoTipo& c = GetParam();
    // Done before lista() is first called, so the list is made with the changed row in place.
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET tipo_cobranca_conta = :t, tipo_remessa = :r, layout_remessa = :l "
                                   "WHERE id_parametros_cobranca = 4510"),
                    {{QStringLiteral("t"), QString::fromLatin1(c.tipoConta)},
                     {QStringLiteral("r"), *c.tipoRemessa ? QVariant(QString::fromLatin1(c.tipoRemessa)) : QVariant()},
                     {QStringLiteral("l"), c.layout}});
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        QStringList itens;
        for (int i = 0; i < d.CMB_TipoRemessa->count(); ++i) itens << d.CMB_TipoRemessa->itemText(i);
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(d.CMB_TipoRemessa->currentText(), QString::fromUtf8(c.escolhido));
        // Checked in the row as well as in the combo, since a row may arrive with a type its kind
        // does not offer, or with none: 'PA' under kind 'T' becomes 'TM', and NULL under kind 'P'
        // becomes 'PM'.
        EXPECT_EQ(l.MainTable().field(QStringLiteral("TIPO_REMESSA")).asString(), QString::fromLatin1(c.gravado));
        const QList<QRadioButton*> botoes = d.CXRDG_CNAB->findChildren<QRadioButton*>();
        // Guards the access by index below.
        ASSERT_EQ(botoes.size(), 4);
        EXPECT_EQ(botoes[0]->text(), QString::fromLatin1(c.primeiro));
        QList<bool> habilitados;
        for (QRadioButton* b : botoes) habilitados << b->isEnabled();
        EXPECT_EQ(habilitados, c.cnab);
        // For kind 'T' the version edits are open with layouts 0 and 3 and closed with 1. For kind
        // 'P' they are closed even with layout 0, so the layout alone does not decide it.
        EXPECT_EQ(d.DBEVersaoLayoutArquivoRemessa->isEnabled(), c.versoes);
        EXPECT_EQ(d.DBEVersaoLayoutLoteRemessa->isEnabled(), c.versoes);
        EXPECT_EQ(d.DBEGeraRemessa->isEnabled(), c.escritor);
        EXPECT_EQ(d.DBEPrefixoRemessa->isEnabled(), c.escritor);
        // An existing account's header is locked; its CNAB standard stays open while not homologated.
        EXPECT_FALSE(d.EDT_ContaCorrente->isEnabled());
        // These hold in each case of the suite, whatever the kind: the account and its kind are
        // fixed once the row is saved.
        EXPECT_FALSE(d.DBCMB_TipoConta->isEnabled());
        EXPECT_FALSE(d.B_ContaCorrente->isEnabled());
        EXPECT_TRUE(d.CXRDG_CNAB->isEnabled());
        // Choosing another type in the combo writes its code.
        if (d.CMB_TipoRemessa->count() == 2) {
            // With two entries, 1 minus the index swaps them. Kind 'T' offers a single entry, so
            // there is nothing to swap and the block is skipped.
            d.CMB_TipoRemessa->setCurrentIndex(1 - d.CMB_TipoRemessa->currentIndex());
            // The handler is called directly, so the check does not rest on which combo signal it
            // is connected to.
            d.CMB_TipoRemessaChange();
            EXPECT_EQ(l.MainTable().field(QStringLiteral("TIPO_REMESSA")).asString(),
                      QString::fromLatin1(c.gravado) == QStringLiteral("PA") ? QStringLiteral("PM") : QStringLiteral("PA"));
        }
        // The swapped type is discarded with the edit, so the stored row stays as the case set it.
        l.MainTable().cancel();
    });
}

// Telvarro240 and Telvarro400 differ in the layout alone and show its effect on the version edits.
// The three PlugBoleto cases share the list, the caption and the enabled buttons, the first and
// the third, and differ in the type the row arrives with.
INSTANTIATE_TEST_SUITE_P(Tipos, TipoConta, ::testing::Values(
    CasoTipo{"Telvarro240", "T", "TM", 0, {"Telvarro Manual"}, "Telvarro Manual", "TM", "240 Febraban", {true, true, true, true}, true, true},
    CasoTipo{"Telvarro400", "T", "TM", 1, {"Telvarro Manual"}, "Telvarro Manual", "TM", "240 Febraban", {true, true, true, true}, false, true},
    // A Telvarro account that held a web-service type takes the one type it offers.
    CasoTipo{"TelvarroDeOutroTipo", "T", "PA", 3, {"Telvarro Manual"}, "Telvarro Manual", "TM", "240 Febraban", {true, true, true, true}, true, true},
    CasoTipo{"PlugBoletoManual", "P", "PM", 0, {"PlugBoleto Manual", "PlugBoleto Automático"}, "PlugBoleto Manual", "PM", "240",
             {true, false, true, false}, false, false},
    CasoTipo{"PlugBoletoAutomatico", "P", "PA", 1, {"PlugBoleto Manual", "PlugBoleto Automático"}, "PlugBoleto Automático", "PA", "240",
             {true, false, true, false}, false, false},
    CasoTipo{"PlugBoletoSemTipo", "P", "", 1, {"PlugBoleto Manual", "PlugBoleto Automático"}, "PlugBoleto Manual", "PM", "240",
             {true, false, true, false}, false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// The counterpart of the locked header of a saved row: on a new row the account, its kind and the
// lookup button are open, and the kind can still be changed back and forth.
TEST_F(ParametrosCobrancaDetalhe, ANewAccountsHeaderIsOpenAndTheKindChangeRefillsTheTypes)
{
    auto& l = lista();
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_TRUE(d.EDT_ContaCorrente->isEnabled());
        EXPECT_TRUE(d.DBCMB_TipoConta->isEnabled());
        EXPECT_TRUE(d.B_ContaCorrente->isEnabled());
        // The wallet code stays closed even on a new row.
        EXPECT_FALSE(d.DBECodigo->isEnabled());
        EXPECT_EQ(d.lblNumeroBoleto->text(), QStringLiteral("0"));
        // The kind is placed in the row first and the handler called afterwards, so the handler
        // finds the new value there.
        l.MainTable().field(QStringLiteral("TIPO_COBRANCA_CONTA")).setValue(QStringLiteral("P"));
        d.CMB_TipoChange();
        EXPECT_EQ(d.CMB_TipoRemessa->currentText(), QStringLiteral("PlugBoleto Manual"));
        // The first entry of the new list is chosen and also written to the row, with no action on
        // the type combo.
        EXPECT_EQ(l.MainTable().field(QStringLiteral("TIPO_REMESSA")).asString(), QStringLiteral("PM"));
        // The web service's synchronisation (step 1) opens and closes with the kind.
        EXPECT_TRUE(d.B_Sync->isEnabled());
        EXPECT_TRUE(d.DBT_UsuarioSync->isEnabled());
        // Going back to the first kind shows that the synchronisation controls close again and do
        // not just open once.
        l.MainTable().field(QStringLiteral("TIPO_COBRANCA_CONTA")).setValue(QStringLiteral("T"));
        d.CMB_TipoChange();
        EXPECT_FALSE(d.B_Sync->isEnabled());
        EXPECT_FALSE(d.DBT_UsuarioSync->isEnabled());
        l.MainTable().cancel();
    });
}

// Follows the days of receipt through the three ways the bank becomes known: no account yet, an
// account typed in the header, and a saved row being opened.
TEST_F(ParametrosCobrancaDetalhe, OnlyABank1AccountShowsTheDaysOfReceiptAfterTheDueDate)
{
    // Row 4511 on account 4502 (bank 1), with the wallet and species of row 4510.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.parametros_cobranca (id_parametros_cobranca, codigo_empresa, sequencial_conta_corrente, codigo_carteira,
               id_especie_cobranca, tipo_cobranca_conta, layout_remessa, descricao, codigo_empenho, dias_receb_apos_vencimento)
        VALUES (4511, 1, 4502, 4510, 4510, 'T', 0, 'CONTA BB', 45, 90))"));
    auto& l = lista();
    // Tells whether the field is shown and checks on the way that the label and its edit agree.
    // isVisibleTo asks about hiding below the window, so the answer does not depend on the window
    // itself being on screen.
    const auto mostrados = [](TF_ParametrosCobrancaDetalhe& d) {
        const bool rotulo = d.LBL_DiasVencimento->isVisibleTo(&d);
        EXPECT_EQ(d.cxDiasVencimento->isVisibleTo(&d), rotulo);
        return rotulo;
    };
    // Typed in a new account's header: shown for bank 1 with the row's days, hidden for another bank.
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        // With no account typed there is no bank, and the field is hidden.
        EXPECT_FALSE(mostrados(d));
        struct Caso {
            const char* numero;
            bool banco1;
        };
        // Bank 1, bank 341, then bank 1 again: the field has to come back after being hidden, not
        // just vanish.
        for (const Caso& c : {Caso{"8888", true}, Caso{"7777", false}, Caso{"8888", true}}) {
            d.EDT_ContaCorrente->setText(QString::fromLatin1(c.numero));
            d.EDT_ContaCorrenteExit();
            EXPECT_EQ(mostrados(d), c.banco1) << c.numero;
        }
        // The test sets no days on the new row, so 180 is the value the row starts with; it also
        // outlasts the passage through bank 341.
        EXPECT_EQ(d.cxDiasVencimento->text(), QStringLiteral("180"));
        d.MainTable->cancel();
    });
    // An existing account shows it as its bank says.
    l.Altera(4511, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_TRUE(mostrados(d));
        // The 90 stored in row 4511 is shown, not the 180 a new row starts with.
        EXPECT_EQ(d.cxDiasVencimento->text(), QStringLiteral("90"));
        d.MainTable->cancel();
    });
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_FALSE(mostrados(d));
        d.MainTable->cancel();
    });
    // Covers all three windows: switching between valid accounts must not raise a message either.
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

// The window's own checks before a save: negative days, an empty header.
struct CasoGrava {
    const char* nome;
    // A new row here has no account typed, which is what makes its header empty.
    bool novo;             // a new row instead of row 4510
    // Set through the row's field, not typed, so that the save finds the value and not the edit's
    // own exit check.
    const char* coluna;    // set to -1 in the row ("" for none)
    const char* mensagem;
    const char* titulo;    // the box's own title ("" for the standard one)
};

class GravaDetalhe : public test::ParametrosCobranca, public ::testing::WithParamInterface<CasoGrava> {};

// Tries to save a row that the window must turn down by itself. Three things have to hold: one
// warning, the window still open, and the table as it was seeded.
TEST_P(GravaDetalhe, TheSaveIsRefusedBeforeTheList)
{
    const CasoGrava& c = GetParam();
    auto& l = lista();
    const auto passo = [&](TF_ParametrosCobrancaDetalhe& d) {
        if (*c.coluna) l.MainTable().field(QString::fromLatin1(c.coluna)).setValue(-1);
        // click() does not move the focus to the button, so it is taken off the focused control by
        // hand before the save.
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.B_Grava->click();
        // A refused save must leave the window open, so the user can correct the row.
        EXPECT_TRUE(d.isVisible());
        d.MainTable->cancel();
    };
    if (c.novo)
        l.Novo(passo);
    else
        l.Altera(4510, passo);
    // Exactly one box: when two things are wrong, the first check that fails ends the save. The
    // assertion also guards the index used below.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(ui.messages()[0].caption, QString::fromUtf8(c.titulo));
    // "1/5/0" reads: one row from 4500 up, so no new row was saved; 5 days of protest and 0 of
    // return, as seeded, so the -1 was not stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT (SELECT count(*) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca >= 4500) || '/' || "
                                   "dias_protesto || '/' || dias_devolucao FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 4510"))
                  .toString(),
              QStringLiteral("1/5/0"));
}

// The save has one text for both columns. It is not the text that the edits themselves show when
// they are left with a negative value, which SaidaCampo checks.
const char* const kDiasNegativos =
    "Não são permitidos valores negativos para Dias de Protesto ou Dias de Devolução, Por Favor, Verifique.";

// The third case is wrong twice, with negative days on a row without a header, and gets the
// message about the days. The last one has nothing but the empty header and brings a box with its
// own title.
INSTANTIATE_TEST_SUITE_P(Verificacoes, GravaDetalhe, ::testing::Values(
    CasoGrava{"DiasProtestoNegativos", false, "DIAS_PROTESTO", kDiasNegativos, ""},
    CasoGrava{"DiasDevolucaoNegativos", false, "DIAS_DEVOLUCAO", kDiasNegativos, ""},
    // Negative days are looked at before the header.
    CasoGrava{"DiasNegativosSemCabecalho", true, "DIAS_DEVOLUCAO", kDiasNegativos, ""},
    CasoGrava{"CabecalhoVazio", true, "",
              "Atenção! É obrigatório preencher as informações do cabeçalho para continuar. Por Favor, verifique.", ".::Atenção::."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ParametrosCobrancaDetalhe, AHomologatedAccountIsShownWithEveryInputDisabledButTheExit)
{
    // Row 4510 is seeded as not homologated, so the flag is set before the list is made.
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET homologada = 1 WHERE id_parametros_cobranca = 4510"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        // A sample across the window: edits, a radio group, a check box, a lookup button, a group
        // box, combos and the save buttons. A disabled group box takes its children with it in Qt,
        // so GBX_NossoNumero stands for the edits inside.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEDescricao, d.CXDBSPE_DiasProtesto, d.CXRDG_CNAB, d.DBCHK_NaoImprimir,
                                                          d.B_Especie, d.GBX_NossoNumero, d.CMB_TipoRemessa, d.DBCMB_TipoConta,
                                                          d.B_Grava, d.B_Novo, d.DBEEmailRemessa})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.B_Sair->isEnabled());
        // The observations are looked at with their page in front: bringing a page forward must
        // not open its controls again.
        d.PGC_Main->setCurrentWidget(d.TBS_Boleto);
        d.PGC_Boleto->setCurrentWidget(d.TBS_Observacoes);
        EXPECT_FALSE(d.DBMObsBoleto->isEnabled());
        l.MainTable().cancel();
    });
}

// ---------------------------------------------------------------------------------------------
// Exit checks of the agreement and of the boleto and remittance tabs.

struct CasoSaida {
    const char* nome;
    // The object name of the edit, which must be a data-aware line edit.
    const char* controle;
    // An empty text means that the edit is emptied before it is left.
    const char* texto;
    const char* mensagem = "";
    bool aborta = false;
    // The column read after the exit, often the description the code brings; empty when the case
    // checks messages and abort alone.
    const char* coluna = "";
    const char* esperado = ""; // the column afterwards
};

class SaidaCampo : public test::ParametrosCobranca, public ::testing::WithParamInterface<CasoSaida> {};

// Types a code into one edit of row 4510, runs its exit and compares the message, the abort and
// one column of the row. Nothing is saved, so the column is read from the edited row and not from
// the table.
TEST_P(SaidaCampo, LeavingTheFieldChecksItsCode)
{
    const CasoSaida& c = GetParam();
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET gerar_remessa_xml_nfe = 1 WHERE id_parametros_cobranca = 4510"));
    auto& l = lista();
    bool abortou = false;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(c.controle));
        ASSERT_NE(e, nullptr);
        Digita(e, QString::fromLatin1(c.texto));
        // Digita sends no keys for an empty text, so the seeded value is removed here with Delete.
        if (!*c.texto) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        }
        try {
            // The edit is a line edit and a DataAware at once, two unrelated bases, so the cross
            // cast has to be dynamic. runExit calls the exit without moving the focus.
            dynamic_cast<platform::DataAware*>(e)->runExit();
        } catch (const platform::Abort&) {
            abortou = true;
        }
        // Read after a refusal too: a refused code may be cleared, as ESPECIE_COBRANCA is with 77,
        // or set to zero, as the days are with -3.
        if (*c.coluna) {
            EXPECT_EQ(l.MainTable().field(QString::fromLatin1(c.coluna)).asString(), QString::fromUtf8(c.esperado));
        }
        l.MainTable().cancel();
    });
    EXPECT_EQ(ui.texts().join(u'|'), QString::fromUtf8(c.mensagem));
    // Checked apart from the message, because a message does not imply an abort: an unknown CEP is
    // reported and the exit completes.
    EXPECT_EQ(abortou, c.aborta);
}

// The cases show how differently the edits treat a bad code. Commitment 46 is inactive and aborts
// with its description still filled in; 99 does not exist and gets the same message with an empty
// description. State "XX" just empties the description, without a message, while "ms" finds MS. An
// unknown auto text aborts, but an empty one passes in silence, and so does an empty species.
INSTANTIATE_TEST_SUITE_P(Campos, SaidaCampo, ::testing::Values(
    CasoSaida{"Especie", "DBEEspecie", "45", "", false, "DESCRICAO_ESPECIE_COBRANCA", "DUPLICATA MERCANTIL"},
    CasoSaida{"EspecieInvalida", "DBEEspecie", "77", "Atenção! Essa espécie é invalida. Por Favor, Verifique!", true, "ESPECIE_COBRANCA", ""},
    CasoSaida{"EspecieVazia", "DBEEspecie", "", "", false, "DESCRICAO_ESPECIE_COBRANCA", ""},
    CasoSaida{"Empenho", "DBEContaContabil", "45", "", false, "DESCRICAO_EMPENHO", "CLIENTES"},
    CasoSaida{"EmpenhoDesativado", "DBEContaContabil", "46", "Empenho Desativado!", true, "DESCRICAO_EMPENHO", "ANTIGA"},
    CasoSaida{"EmpenhoInexistente", "DBEContaContabil", "99", "Empenho Desativado!", true, "DESCRICAO_EMPENHO", ""},
    CasoSaida{"Instrucao", "DBEInstrucaoRegistro", "45", "", false, "DESCRICAO_INSTRUCAO_TITULO", "ENTRADA DE TITULO"},
    CasoSaida{"InstrucaoInexistente", "DBEInstrucaoRegistro", "99", "Instrução de Cobrança não encontrada, por favor, Verifique!", true,
              "CODIGO_INSTRUCAO_COBRANCA", ""},
    CasoSaida{"DiasProtestoNegativos", "CXDBSPE_DiasProtesto", "-3", "Valores negativos não são permitidos. Por Favor, Verifique", true,
              "DIAS_PROTESTO", "0"},
    CasoSaida{"DiasDevolucaoNegativos", "CXDBSPE_DiasDevolucao", "-3", "Valores negativos não são permitidos. Por Favor, Verifique", true,
              "DIAS_DEVOLUCAO", "0"},
    CasoSaida{"UF", "DBEUFBeneficiario", "ms", "", false, "DESCRICAO_UF", "MATO GROSSO DO SUL"},
    CasoSaida{"UFInexistente", "DBEUFBeneficiario", "XX", "", false, "DESCRICAO_UF", ""},
    CasoSaida{"Cep", "DBECepBeneficiario", "79000-100"},
    // An unknown or empty CEP is reported; the exit goes on.
    CasoSaida{"CepInexistente", "DBECepBeneficiario", "11111-111", "Cep inválido ou não cadastrado"},
    CasoSaida{"CepVazio", "DBECepBeneficiario", "", "Cep inválido ou não cadastrado"},
    CasoSaida{"AutoTexto", "DBEAutoTextoRemessa", "45", "", false, "DESCRICAO_AUTO_TEXTO", "AVISO NFE"},
    CasoSaida{"AutoTextoInexistente", "DBEAutoTextoRemessa", "99", "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", true},
    CasoSaida{"AutoTextoVazio", "DBEAutoTextoRemessa", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// While it lives the accounting plan is unified (PLANO_CONTAS_UNIFICADO 1).
class PlanoUnificado {
public:
    // Switches the plan on at construction. It uses an administrator's connection of its own,
    // apart from the library's.
    PlanoUnificado() : admin_(test::TestDatabase::instance().connectAdmin()) { define(1); }
    // Runs however the test is left, also after a failed assertion, so the tests that follow find
    // the plan separate. It writes 0 and does not restore an earlier value.
    ~PlanoUnificado() { define(0); }

private:
    void define(int v)
    {
        // There is no WHERE: the setting is written to all the rows of the configuration table.
        admin_->execute(QStringLiteral("UPDATE tulva.config_tulva SET plano_contas_unificado = :v"), {{QStringLiteral("v"), v}});
    }
    // Kept open for the object's whole life, because the destructor still has to write through it.
    std::unique_ptr<platform::Connection> admin_;
};

// The same exit as in SaidaCampo, under the other setting: besides being active and financial, the
// commitment now needs an account in the plan whose number is its code and which has no child.
TEST_F(ParametrosCobrancaDetalhe, WithTheUnifiedPlanTheCommitmentMustBeALeafAccountOfThePlan)
{
    // Commitments 45 (a leaf account), 47 (an account with a child), 48 (inactive), 49 (not
    // financial) and 50 (no account); a CONTA that spells no number stands among them.
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
        VALUES (47, 'COM FILHA', 1, 1), (48, 'INATIVA', 0, 1), (49, 'NAO FINANCEIRA', 1, 0), (50, 'SEM CONTA', 1, 1)
        ON CONFLICT DO NOTHING;
        DELETE FROM tulva_fis.conta_contabil WHERE codigo_conta_contabil BETWEEN 4590 AND 4599;
        INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai)
        VALUES (4590, 1, '45', 'CLIENTES', NULL), (4591, 1, '47', 'COM FILHA', NULL), (4592, 1, '47.1', 'FILHA', 4591),
               (4593, 1, '48', 'INATIVA', NULL), (4594, 1, ' 49 ', 'NAO FINANCEIRA', NULL), (4595, 1, '1.1.01', 'TEXTO', NULL);
        END $$)"));
    // Needs a name to live until the end of the test; an unnamed temporary would switch the plan
    // off again on this same line. It stands before lista(), so the window opens with the plan
    // already unified.
    const PlanoUnificado unificado;
    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // 45 matches account 4590, which has no child, and passes. 47 matches 4591, the parent of
    // 4592, and 50 has no account: both get the same refusal. 48 and 49 do have accounts without
    // children, so it is their own flags that refuse them, each with its own text.
    const Caso casos[] = {
        {"45", ""},
        {"47", "Conta Contábil não permitida!"},
        {"50", "Conta Contábil não permitida!"},
        {"48", "Conta Contábil Desativada!"},
        {"49", "Conta Contábil não ativada para Financeiro!"},
    };
    QStringList oferecidas;
    lista().Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            // The messages pile up over the loop, so the count before each code marks where its
            // own begin.
            const int antes = ui.messages().size();
            Digita(d.DBEContaContabil, QString::fromLatin1(c.codigo));
            bool abortou = false;
            try {
                d.DBEContaContabil->runExit();
            } catch (const platform::Abort&) {
                abortou = true;
            }
            // In this table a message and an abort go together: the empty text of 45 means that
            // the exit completes.
            EXPECT_EQ(abortou, *c.mensagem != 0);
            EXPECT_EQ(ui.texts().mid(antes).join(u'|'), QString::fromUtf8(c.mensagem));
        }
        // The lookup offers the active financial commitments that are leaf accounts of the plan.
        ui.onModal([&](QDialog& dlg) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            // Collects the codes offered before choosing one; the locate below then brings the
            // query back from its end to commitment 45.
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) oferecidas << p.Query->field(QStringLiteral("Código")).asString();
            EXPECT_TRUE(p.Query->locate(QStringLiteral("Código"), 45));
            return QDialog::Accepted;
        });
        // Clicked after the loop, whose last code, 49, was refused: a refused code does not keep
        // the lookup from opening.
        d.B_ContaContabil->click();
        EXPECT_EQ(d.MainTable->field(QStringLiteral("DESCRICAO_EMPENHO")).asString(), QStringLiteral("CLIENTES"));
        d.MainTable->cancel();
    });
    // The whole list is compared, so the lookup must apply the same rules as the exit: 47, 48, 49
    // and 50 are all left out.
    EXPECT_EQ(oferecidas, QStringList{QStringLiteral("45")});
}

// Turns the printing of the address off and on again. Off clears and closes the group; on fills it
// from company 1, but leaves alone a column that already has a value.
TEST_F(ParametrosCobrancaDetalhe, TheBeneficiaryAddressIsClearedAndRefilledFromTheCompanyOnlyWhereEmpty)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        platform::Query& t = l.MainTable();
        EXPECT_TRUE(d.GBX_Beneficiario->findChild<QLineEdit*>(QStringLiteral("DBEEnderecoBeneficiario"))->isEnabled());
        // The seeded row has the option on, so this first click turns it off, and the stored NOME
        // GUARDADO must go.
        d.DBCHK_ImprimeEndBeneficiario->click();
        EXPECT_FALSE(d.DBEEnderecoBeneficiario->isEnabled());
        EXPECT_TRUE(t.field(QStringLiteral("NOME_BENEFICIARIO")).isNull());
        // Put in the row while the group is closed, to be the one value that the refill finds
        // already there.
        t.field(QStringLiteral("ENDERECO")).setValue(QStringLiteral("RUA DO BENEFICIARIO"));
        d.DBCHK_ImprimeEndBeneficiario->click();
        EXPECT_TRUE(d.DBEEnderecoBeneficiario->isEnabled());
        QStringList valores;
        // The eight columns in one text: ENDERECO keeps the value set above, and the others come
        // from the company, with the name and the CNPJ together in NOME_BENEFICIARIO.
        for (const char* c : {"NOME_BENEFICIARIO", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "DESCRICAO_UF", "CEP"})
            valores << t.field(QString::fromLatin1(c)).asString();
        EXPECT_EQ(valores.join(u'|'), QStringLiteral("Frigorífico Teste LtdaCNPJ: 12.345.678/0001-90|RUA DO BENEFICIARIO|10|Centro|"
                                                     "Campo Grande|MS|MATO GROSSO DO SUL|79000-000"));
        // The guarantor's group: read-only while disabled.
        EXPECT_FALSE(d.DBENomeSacadorAvalista->isEnabled());
        // The seeded row does not ask for the guarantor, so one click opens this group.
        d.DBCHK_ImprimeSacadorAvalista->click();
        EXPECT_TRUE(d.DBENomeSacadorAvalista->isEnabled());
        EXPECT_FALSE(d.DBECPFCNPJ->isReadOnly());
        // None of the cleared or refilled values is stored.
        t.cancel();
    });
}

// Covers three helpers that write into the row from outside the keyboard: the variables button of
// the prefix, the one of the observations, and the folder button.
TEST_F(ParametrosCobrancaDetalhe, VariablesGoAfterThePrefixAndAtTheObservationsCaretAndTheFolderIsChosen)
{
    // The short text 'AB' leaves room for a caret between two letters, and the flag at 0 gives the
    // closed prefix button that is checked first.
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET observacao_boleto = 'AB', ignorar_prefixo_remessa = 0 "
                                   "WHERE id_parametros_cobranca = 4510"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        platform::Query& t = l.MainTable();
        EXPECT_FALSE(d.btnVariaveisPrefixo->isEnabled());
        // The button of the prefix's variables follows this check box: closed while the standards
        // apply, open once they are ignored.
        d.ckbIgnorarPadroesPrefixo->click();
        EXPECT_TRUE(d.btnVariaveisPrefixo->isEnabled());
        EscolheNaPesquisa(ui, QStringLiteral("Campo"), QStringLiteral("<NR>"));
        // The caret is put before "CB" on purpose: the variable must still land at the end, as
        // "CB<NR>".
        d.DBEPrefixoRemessa->setCursorPosition(0);
        d.btnVariaveisPrefixo->click();
        EXPECT_EQ(t.field(QStringLiteral("PREFIXO_REMESSA")).asString(), QStringLiteral("CB<NR>"));
        d.PGC_Main->setCurrentWidget(d.TBS_Boleto);
        d.PGC_Boleto->setCurrentWidget(d.TBS_Observacoes);
        // textCursor() returns a copy, so moving it changes nothing in the memo until
        // setTextCursor hands it back.
        QTextCursor c = d.DBMObsBoleto->textCursor();
        // Between A and B: unlike the prefix, the observations take the variable where the caret
        // stands.
        c.setPosition(1);
        d.DBMObsBoleto->setTextCursor(c);
        // Queued before the click, because the click opens the lookup and waits for its answer.
        EscolheNaPesquisa(ui, QStringLiteral("Campo"), QStringLiteral("<numero nota>"));
        d.b_VariaveisOBS->click();
        EXPECT_EQ(d.DBMObsBoleto->toPlainText(), QStringLiteral("A<numero nota>B"));
        // The remittance folder comes from the folder chooser; a cancelled choice keeps it.
        ui.saveAs(QStringLiteral("/tmp/remessas"));
        d.btnDiretorio->click();
        // An empty answer plays the cancelled chooser.
        ui.saveAs(QString());
        d.btnDiretorio->click();
        // Read after both clicks: the first one stored the folder, and the cancelled one must not
        // have emptied it.
        EXPECT_EQ(t.field(QStringLiteral("DIRETORIO_REMESSA_CONTA")).asString(), QStringLiteral("/tmp/remessas"));
        t.cancel();
    });
}

// ---------------------------------------------------------------------------------------------
// The homologation's return number.

TEST_F(ParametrosCobrancaDetalhe, TheReturnNumberMustBeAReturnOfTheRowsAccount)
{
    // 4550 is the return that fits. 4551 belongs to account 4502. 4552 is of the right account,
    // but its file name carries no digits, and it is expected to be refused as well. SetUp deletes
    // the returns from 4500 up, so the numbers are free at each run.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, nome_arquivo, sequencial_conta_corrente)
        VALUES (4550, 341, 1, '2026-12-01 10:00', 'RET1201.RET', 4501), (4551, 1, 1, '2026-12-02 10:00', 'RET1202.RET', 4502),
               (4552, 341, 1, '2026-12-03 10:00', 'SEMNUMERO.RET', 4501))"));
    auto& l = lista();
    QStringList abortou;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        // The refused numbers come first and the good one last, so the state and the stored values
        // checked afterwards are those of 4550.
        for (const char* numero : {"4551", "4552", "4550"}) {
            l.MainTable().field(QStringLiteral("SEQUENCIAL_RETORNO")).setValue(QString::fromLatin1(numero).toInt());
            try {
                d.DBEdit_NumeroRetornoExit();
            } catch (const platform::Abort&) {
                abortou << QString::fromLatin1(numero);
                // A refused number is also taken out of the row, so it cannot be saved later along
                // with the rest.
                EXPECT_TRUE(l.MainTable().field(QStringLiteral("SEQUENCIAL_RETORNO")).isNull());
            }
        }
        // The row must still be open for editing after the accepted number, so the user can go on
        // with the other fields.
        EXPECT_EQ(l.MainTable().state(), platform::DatasetState::Edit);
        // The row is cancelled, and still the query below finds the return stored: the exit of an
        // accepted number writes to the table by itself and does not wait for the save.
        l.MainTable().cancel();
    });
    EXPECT_EQ(abortou, QStringList({QStringLiteral("4551"), QStringLiteral("4552")}));
    // The same text twice, one for each refused number, and none for the accepted one.
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("Retorno não encontrado para a conta informada! Por favor, verifique!")));
    // The number alone brings the rest: the return's date, its file name and the current user. The
    // user is compared inside the query, which shows as "t", so the test does not depend on the
    // login's name.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', sequencial_retorno, to_char(data_retorno, 'DD/MM/YYYY'), usuario_retorno = "
                                   "tulva.usuario_banco(), nome_arquivo_retorno) FROM tulva_fin.parametros_cobranca "
                                   "WHERE id_parametros_cobranca = 4510")).toString(),
              QStringLiteral("4550/01/12/2026/t/RET1201.RET"));
}

// Step 3's remittance is one that carried the account's test titles (4560, test title of the
// account and species; 4561 a real title of it): 10 was sent with the real title alone.
TEST_F(ParametrosCobrancaDetalhe, TheRemittanceNumberMustBeASentRemittanceOfTheRowsAccountAndCompany)
{
    // Four remittances, one of them right: 7 is sent, of account 4501, and carries the test title.
    // 8 is of account 4502, 9 has no sending date, and 10 carries just the real title. SetUp does
    // not clear these tables, so the block deletes its own rows first, the instructions before the
    // remittances and titles they point to.
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber BETWEEN 4560 AND 4569;
        DELETE FROM tulva_fin.remessa WHERE sequencial_remessa BETWEEN 4560 AND 4569;
        DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 4560 AND 4569;
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                              sequencial_conta_corrente, id_especie_cobranca, homologacao)
        VALUES (4560, 1, 'HML-1', 10, 341, 4501, 4510, 1), (4561, 1, '4561-1', 10, 341, 4501, 4510, 0);
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data,
                                       numero_remessa, nome_arquivo, data_envio, usuario, situacao)
        VALUES (4560, 1, 341, 4501, '2026-12-01', 7, 'CB0107.REM', '2026-12-01 09:30', 'FULANO', 'G'),
               (4561, 1, 1, 4502, '2026-12-01', 8, 'CB0108.REM', '2026-12-01 09:30', 'FULANO', 'G'),
               (4562, 1, 341, 4501, '2026-12-02', 9, 'CB0109.REM', NULL, 'FULANO', 'G'),
               (4563, 1, 341, 4501, '2026-12-03', 10, 'CB0110.REM', '2026-12-03 09:30', 'FULANO', NULL);
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                                sequencial_remessa)
        VALUES (4560, 4560, 45, 4560), (4561, 4560, 45, 4561), (4562, 4560, 45, 4562), (4563, 4561, 45, 4563);
        END $$)"));
    auto& l = lista();
    QStringList abortou;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        // As with the returns, the one that fits comes last, so that it is the one found stored.
        for (int numero : {8, 9, 10, 7}) {
            l.MainTable().field(QStringLiteral("NUMERO_REMESSA")).setValue(numero);
            try {
                d.DBENumeroRemessaExit();
            } catch (const platform::Abort&) {
                abortou << QString::number(numero);
                // The user types NUMERO_REMESSA, but the row is tied to the remittance by
                // SEQUENCIAL_REMESSA, which must stay empty after a refusal.
                EXPECT_TRUE(l.MainTable().field(QStringLiteral("SEQUENCIAL_REMESSA")).isNull());
            }
        }
        EXPECT_EQ(l.MainTable().state(), platform::DatasetState::Edit);
        // The accepted remittance outlives this cancel, which shows that its exit too writes to
        // the table directly.
        l.MainTable().cancel();
    });
    EXPECT_EQ(abortou, QStringList({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")}));
    EXPECT_EQ(ui.texts(), QStringList(3, QStringLiteral("Remessa não encontrada para a conta informada! Por favor, verifique!")));
    // Number 7 was typed and sequence 4560 is stored, with the sending time, the user and the file
    // name taken from the remittance's own row.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', sequencial_remessa, to_char(data_remessa, 'DD/MM/YYYY HH24:MI'), usuario_remessa, "
                                   "nome_arquivo_remessa) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 4510")).toString(),
              QStringLiteral("4560/01/12/2026 09:30/FULANO/CB0107.REM"));
}

} // namespace

namespace {

// The pictures of the documentation (saved when TULVA_SCREENSHOT_DIR names a folder).
TEST_F(ParametrosCobrancaDetalhe, ScreenshotsOfTheAgreementBoletoAndRemittanceTabs)
{
    // Fills in the columns that the seeded row leaves empty, so that the pictures show the tabs
    // with data in them. The list is made afterwards and finds them in place.
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_fin.parametros_cobranca
           SET carteira_remessa = '09', instrucao_1 = '06', especie_boleto = 'DM', codigo_empresa_banco = '4567',
               identificacao_empresa_cobranca = '00090123456789', percentual_mora_diaria = 0.033, multa = 2,
               impressao_vencimento_fat = 'O', codigo_cedente = '123456', digito_cedente = '7', endereco = 'RUA A',
               numero = '10', bairro = 'CENTRO', cidade = 'CAMPO GRANDE', uf = 'MS', cep = '79000-100',
               quantidade_resta_msg = 100, flag_mensagem = 1, nosso_numero_regra_padrao = 1, tipo_cnpj_remessa = 'E',
               remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_itau', densidade_gravacao = '1600',
               diretorio_remessa_conta = '/arqs/remessa', gerar_remessa_xml_nfe = 1, id_auto_texto = 45,
               email_notificacao = 'financeiro@empresa.com.br', observacao_boleto = 'Referente à nota <numero nota>'
         WHERE id_parametros_cobranca = 4510)"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        // A fixed size, set once, so the three pictures have the same dimensions.
        d.resize(1100, 700);
        d.PGC_Main->setCurrentWidget(d.TBS_Convenio);
        // Taken after its tab is brought to the front, since a picture of the window shows just
        // the current page.
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-convenio.png"));
        d.PGC_Main->setCurrentWidget(d.TBS_Boleto);
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-boleto.png"));
        d.PGC_Main->setCurrentWidget(d.TBS_Remessa);
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-remessa.png"));
        l.MainTable().cancel();
    });
    // Moving through the tabs of a filled row must raise no message, which holds whether or not
    // the pictures are saved.
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

} // namespace
