// The detail window of a collection account: header, agreement, boleto and remittance tabs.
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"

#include "payments/collection_parameters/FaixaNossoNumero.h"
#include "payments/collection_parameters/PassosHomologacao.h"
#include "payments/collection_parameters/ParametrosCobranca.h"
#include "payments/collection_parameters/PropagacaoCobranca.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "payments/collection_parameters/TitulosHomologacao.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/DBGrid.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>

namespace tulva::payments {

namespace {

using platform::DatasetState;

// A null and an empty text come out alike, so callers need one test for both: trimmed().isEmpty()
// for a blank code, or a plain comparison of two values, as DBEUFBeneficiarioExit does with a
// description against a name that was not found.
QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Typed text in upper case, as the account's codes and names are kept.
void Maiusculas(QLineEdit* e)
{
    // textEdited comes from typing only, not from setText, so rewriting the text here starts no
    // loop by itself. The price is that a listener would know just the lower case text, hence the
    // signal sent by hand at the end. That one does enter this lambda again: typing "ab" calls it
    // with "ab", sends "AB", and the second call finds nothing to change and returns.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString m = t.toUpper();
        if (m == t) return;
        // setText sends the caret to the end. Without putting it back, a letter typed in the
        // middle of a name would throw the user to the end of the edit after that letter.
        const int cursor = e->cursorPosition();
        e->setText(m);
        e->setCursorPosition(cursor);
        emit e->textEdited(m);
    });
}

// The values of a value list, for a combo whose items are captions of stored codes.
platform::MemDataset* ListaValores(QObject* dono, const QList<std::pair<QString, QString>>& itens)
{
    // The rows live in memory and belong to the owner passed in, so nothing has to free them. The
    // fields must exist before the dataset is opened. The rows keep the order of the list given,
    // and that order matters to callers that test the combo's index instead of its stored code.
    auto* m = new platform::MemDataset(dono);
    m->addField(QStringLiteral("VALOR"), platform::FieldType::String, 10);
    m->addField(QStringLiteral("DESCRICAO"), platform::FieldType::String, 40);
    m->open();
    for (const auto& [valor, descricao] : itens) {
        m->append();
        m->field(QStringLiteral("VALOR")).setValue(valor);
        m->field(QStringLiteral("DESCRICAO")).setValue(descricao);
        m->post();
    }
    // The appends leave the dataset on its last row; going back to the first one gives the combo a
    // defined start.
    m->first();
    return m;
}

// The layout, among the container's and those nested in it, that holds the control.
QLayout* LayoutDe(QLayout* layout, QWidget* controle)
{
    // This test also ends the recursion: itemAt(i)->layout() is null for an item that holds a
    // widget or a spacer, so the search goes down only into nested layouts.
    if (!layout) return nullptr;
    // indexOf looks at the layout's own items, not at those of nested layouts, and gives -1 for a
    // widget it doesn't hold. The layout found is therefore the one whose cell can be taken over,
    // not merely an ancestor of it.
    if (layout->indexOf(controle) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* dentro = LayoutDe(layout->itemAt(i)->layout(), controle)) return dentro;
    return nullptr;
}

// A red "*" right of the control, in the control's own place of its layout: an edit keeps the
// width it had, a check box or a group keeps its own and the mark stays beside it.
void MarcaEssencial(QWidget* controle)
{
    QWidget* pai = controle->parentWidget();
    auto* grade = qobject_cast<QGridLayout*>(LayoutDe(pai->layout(), controle));
    Q_ASSERT(grade); // the window lays every tab and its header out on grids
    // Q_ASSERT vanishes in a release build, where this line takes over: a control that doesn't sit
    // on a grid simply stays without its mark.
    if (!grade) return;
    auto* marca = new QLabel(QStringLiteral("*"), pai);
    marca->setObjectName(QStringLiteral("LBL_Essencial_") + controle->objectName());
    QPalette p = marca->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    marca->setPalette(p);
    QFont f = marca->font();
    f.setBold(true);
    marca->setFont(f);
    int linha = 0, coluna = 0, linhas = 1, colunas = 1;
    // The cell and its spans have to be read before takeAt, because the item has no position once
    // it is out of the grid. takeAt hands the item over to the caller, so it is deleted here. That
    // frees only the layout's wrapper; the control itself lives on and goes into the new row
    // layout, which then takes the same cell, spans and alignment.
    const int i = grade->indexOf(controle);
    grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    QLayoutItem* item = grade->takeAt(i);
    const Qt::Alignment alinhamento = item->alignment();
    delete item;
    auto* lado = new QHBoxLayout;
    lado->setContentsMargins(0, 0, 0, 0);
    lado->setSpacing(2);
    // A control that wants to grow gets the stretch, so the mark sits at the right end of the
    // cell. One that doesn't, such as a check box, is followed by an empty stretch instead, which
    // keeps the mark next to it and not at the far side of the cell.
    const bool estica = controle->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    lado->addWidget(controle, estica ? 1 : 0);
    lado->addWidget(marca, 0, Qt::AlignTop);
    if (!estica) lado->addStretch(1);
    grade->addLayout(lado, linha, coluna, linhas, colunas, alinhamento);
}

// Code and name in one label, six spaces between them: code 1 and name "Banco" give "1
// Banco". A null half is left blank, and the spaces stay even when both halves are null.
QString Espacos6(const QVariant& codigo, const QVariant& nome) { return texto(codigo) + QStringLiteral("      ") + texto(nome); }

// The account lookup: the company's active accounts and those of its branch group.
const char* const kSqlContas = R"(
    SELECT a.codigo_banco AS "Banco", cc.numero_conta AS "Número Conta", cc.digito_conta AS "Digito", cc.nome AS "Nome",
           cc.sequencial_conta_corrente AS "ID",
           CASE cc.tipo_remessa WHEN 'TM' THEN 'Telvarro Manual' WHEN 'PM' THEN 'PlugBoleto Manual'
                                WHEN 'PA' THEN 'PlugBoleto Automático' END AS "Tipo Remessa"
      FROM tulva_fin.conta_corrente cc
      JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
     WHERE cc.ativa = 'S'
       AND (cc.codigo_empresa = :empresa
            OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                      WHERE f.codigo_empresa_filial = :empresa_atual)))";

// Used in two ways: B_CEPClick searches it as it stands, and DBECepBeneficiarioExit appends "
// WHERE c.cep = :cep" to it. It must therefore end without a WHERE or an ORDER BY, keep the alias
// c, and have the CEP as its first column, which is the one the search returns.
const char* const kSqlCep = R"(
    SELECT /*PRG#3556*/ c.cep AS "CEP", c.logradouro AS "Logradouro", ci.descricao AS "Cidade", ci.uf AS "Estado"
      FROM tulva_fin.cep c
      JOIN tulva_fin.cidade ci ON c.codigo_cidade = ci.codigo_cidade)";

// With the unified accounting plan, the commitment (alias e) must be a leaf account of the plan
// whose CONTA is its code. CONTA is text and the code a number: CONTA is read as the number it
// spells, and one that spells no number names no commitment.
const char* const kSqlContaFolhaDoEmpenho = R"(
    SELECT 1 FROM tulva_fis.conta_contabil cc
     WHERE CASE WHEN cc.conta ~ '^\s*[0-9]+\s*$' THEN trim(cc.conta)::numeric END = e.codigo_empenho
       AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)";

// Shared by the prefix and the extension lookups through acrescentaVariavel. The first column is
// the text that goes into the file name, the second only helps the user choose.
const char* const kSqlVariaveisArquivo =
    R"(SELECT campo AS "Campo", significado AS "Significado" FROM tulva_fin.v_variaveis_arq_remessa)";

} // namespace

// Builds the window over the list's own data source, so the controls show and change the list's
// current row and not a copy of it. That row is already there during construction, which is why
// controls whose formats or values are set after their creation are reloaded. The order counts:
// controls, then queries, then handlers, and last the passes that walk over the finished controls.
TF_ParametrosCobrancaDetalhe::TF_ParametrosCobrancaDetalhe(TF_ParametrosCobranca& lista)
    : TF_DetailGrid5(&lista), lista_(lista), DS_MainTable_(lista.DS_MainTable)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_ParametrosCobrancaDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Parâmetros de Cobrança"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* ds = DS_MainTable_;
    // Ties a control to a column of the list's row. It captures the data source pointer by value,
    // so it depends on nothing but that source, which belongs to the list.
    const auto campo = [ds](const char* nome) { return platform::Bound{ds, QString::fromLatin1(nome)}; };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    // Header: the company, the account and its kind, the CNAB standard and the situation.
    platform::Area topo = corpo.panel(QStringLiteral("PNL_Top"), Arrange::GridCaptionsAbove);
    PNL_Top = topo.widget();
    // Pr_BloqueiaConta disables the header's edits and then gives the focus to this panel, so the
    // panel has to be a place where focus can rest.
    PNL_Top->setFocusPolicy(Qt::StrongFocus);
    LBL_Empresa = topo.display(QStringLiteral("LBL_Empresa"), QStringLiteral("Empresa"), at(1, 0, 1, 4));
    EDT_ContaCorrente = topo.lineEdit(QStringLiteral("EDT_ContaCorrente"), QStringLiteral("Conta Corrente"), at(3, 0));
    // Digits and spaces, an empty text included. The spaces do no harm: EDT_ContaCorrenteExit
    // trims the text, and one made only of spaces counts as no account.
    EDT_ContaCorrente->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), EDT_ContaCorrente));
    // This edit is not bound to a column and has no onExit of its own. The check of a typed
    // account number hangs on the FocusOut that eventFilter sees, so without this line a typed
    // number would never be looked up.
    EDT_ContaCorrente->installEventFilter(this);
    B_ContaCorrente = topo.button(QStringLiteral("B_ContaCorrente"), QStringLiteral("..."), at(3, 1));
    LBLDescConta = topo.display(QStringLiteral("LBLDescConta"), QStringLiteral("Nome"), at(3, 2));
    LBL_DigitoConta = topo.display(QStringLiteral("LBL_DigitoConta"), QStringLiteral("Dígito"), at(3, 3));
    LBLDescBanco = topo.display(QStringLiteral("LBLDescBanco"), QStringLiteral("Banco"), at(5, 0, 1, 2));
    LBLDescAgencia = topo.display(QStringLiteral("LBLDescAgencia"), QStringLiteral("Agência"), at(5, 2, 1, 2));
    // The order of the two rows is part of the logic. The combo stores T or P, but the rest of the
    // window tests its index: 0 is Telvarro, 1 is PlugBoleto, -1 is no kind chosen. A new kind
    // belongs at the end, and the tests on the index have to learn about it.
    tiposConta_ = ListaValores(this, {{QStringLiteral("T"), QStringLiteral("Telvarro")}, {QStringLiteral("P"), QStringLiteral("PlugBoleto")}});
    DBCMB_TipoConta = topo.make<platform::DBLookupComboBox>(QStringLiteral("DBCMB_TipoConta"), QStringLiteral("Tipo"), at(1, 4));
    DBCMB_TipoConta->keyField = QStringLiteral("VALOR");
    DBCMB_TipoConta->listField = QStringLiteral("DESCRICAO");
    DBCMB_TipoConta->setListSource(ui.source(QStringLiteral("DS_TiposConta"), tiposConta_));
    DBCMB_TipoConta->setDataSource(ds);
    DBCMB_TipoConta->setDataField(QStringLiteral("TIPO_COBRANCA_CONTA"));
    CXRDG_CNAB = topo.radioGroup(QStringLiteral("CXRDG_CNAB"), campo("LAYOUT_REMESSA"), QStringLiteral("Padrão CNAB"), {}, at(3, 4, 3, 1));
    // Position and stored code differ here. The second button, "240 Autbank", has index 1 but
    // stores "3", while "400" has index 2 and stores "1". CMB_TipoChange and
    // Pr_HabilitaArquivoRemessa work with positions, the row keeps codes; moving a button changes
    // what those two methods do without touching the data.
    CXRDG_CNAB->setItems({QStringLiteral("240 Febraban"), QStringLiteral("240 Autbank"), QStringLiteral("400"), QStringLiteral("444")},
                         {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")});
    platform::Area situacao = topo.group(QStringLiteral("GBX_Situacao"), QStringLiteral("Situação"), Arrange::Grid, at(0, 5, 6, 1));
    DBT_Situacao = situacao.edit(QStringLiteral("DBT_Situacao"), campo("SITUACAO_DESC"), {}, at(0, 0, 1, 2));
    DBT_UsuarioHomolog = situacao.edit(QStringLiteral("DBT_UsuarioHomolog"), campo("USUARIO_HOMOLOG"), QStringLiteral("Usuário"), at(1, 1));
    DBT_DataHomolog = situacao.edit(QStringLiteral("DBT_DataHomolog"), campo("DATA_HOMOLOG"), QStringLiteral("Data"), at(2, 1));
    DBT_Convenio = situacao.edit(QStringLiteral("DBT_Convenio"), campo("CONVENIO"), QStringLiteral("Esp. Cobrança"), at(3, 1));
    DBT_Carteira = situacao.edit(QStringLiteral("DBT_Carteira"), campo("DESCRICAO_CARTEIRA"), QStringLiteral("ID Carteira"), at(4, 1));
    for (platform::DBEdit* e : {DBT_Situacao, DBT_UsuarioHomolog, DBT_DataHomolog, DBT_Convenio, DBT_Carteira}) {
        e->setReadOnly(true);
        e->setMinimumWidth(240); // the agreement and wallet texts whole
    }
    topo.stretchColumn(2);

    PGC_Main = corpo.tabs(QStringLiteral("PGC_Main"), grow());

    // "Convênio".
    platform::Area convenio = corpo.page(PGC_Main, QStringLiteral("TBS_Convenio"), QStringLiteral("Convênio"), Arrange::GridCaptionsAbove);
    TBS_Convenio = convenio.widget();
    CXDBRDG_TipoCobranca = convenio.radioGroup(QStringLiteral("CXDBRDG_TipoCobranca"), campo("TIPO_COBRANCA_CARTEIRA"), QStringLiteral("Tipo Cobrança"), {}, at(0, 0, 2, 3));
    // The captions are in display order and the codes are not: the third option, "Vinculada",
    // stores "4", and the fourth, "Caucionada", stores "1". The two lists are matched by position,
    // so an option has to be added or moved in both.
    CXDBRDG_TipoCobranca->setItems({QStringLiteral("Simples"), QStringLiteral("Descontada"), QStringLiteral("Vinculada"), QStringLiteral("Caucionada"), QStringLiteral("Vendor")},
                                   {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("3")});
    CXDBRG_ImprimeBoleto = convenio.radioGroup(QStringLiteral("CXDBRG_ImprimeBoleto"), campo("IMPRIME_BOLETO"), QStringLiteral("Imprime Boleto"), {}, at(0, 3, 2, 2));
    CXDBRG_ImprimeBoleto->setItems({QStringLiteral("No Banco"), QStringLiteral("Na Empresa")}, {QStringLiteral("0"), QStringLiteral("1")});
    DBECodigo = convenio.edit(QStringLiteral("DBECodigo"), campo("CODIGO_CARTEIRA"), QStringLiteral("Convênio"), at(3, 0));
    DBEDescricao = convenio.edit(QStringLiteral("DBEDescricao"), campo("DESCRICAO"), QStringLiteral("Descrição"), at(3, 1, 1, 3));
    DBEDescricao->setMaxLength(100);
    DBECarteiraBoleto = convenio.edit(QStringLiteral("DBECarteiraBoleto"), campo("CARTEIRA_IMPRESSAO"), QStringLiteral("Carteira Boleto"), at(3, 4));
    DBECarteiraRemessa = convenio.edit(QStringLiteral("DBECarteiraRemessa"), campo("CARTEIRA_REMESSA"), QStringLiteral("Carteira Remessa"), at(3, 5));
    CXDBSPE_DiasProtesto = convenio.numEdit(QStringLiteral("CXDBSPE_DiasProtesto"), campo("DIAS_PROTESTO"), QStringLiteral("Dias para Protesto"), at(5, 0));
    CXDBSPE_DiasDevolucao = convenio.numEdit(QStringLiteral("CXDBSPE_DiasDevolucao"), campo("DIAS_DEVOLUCAO"), QStringLiteral("Dias para Devolução"), at(5, 1));
    DBE1Instrucao = convenio.edit(QStringLiteral("DBE1Instrucao"), campo("INSTRUCAO_1"), QStringLiteral("1º Instrução"), at(5, 2));
    DBE2Instrucao = convenio.edit(QStringLiteral("DBE2Instrucao"), campo("INSTRUCAO_2"), QStringLiteral("2º Instrução"), at(5, 3));
    DBEVariacao = convenio.edit(QStringLiteral("DBEVariacao"), campo("VARIACAO"), QStringLiteral("Variação"), at(5, 4));
    DBEEspecieBoleto = convenio.edit(QStringLiteral("DBEEspecieBoleto"), campo("ESPECIE_BOLETO"), QStringLiteral("Espécie Boleto"), at(5, 5));
    DBE_PrefixoBoleto = convenio.edit(QStringLiteral("DBE_PrefixoBoleto"), campo("PREFIXO_BOLETO_CARTEIRA"), QStringLiteral("Prefixo Boleto"), at(7, 0));
    DBEIdEmpresa = convenio.edit(QStringLiteral("DBEIdEmpresa"), campo("IDENTIFICACAO_EMPRESA_COBRANCA"), QStringLiteral("Identificação Empresa"), at(7, 1, 1, 2));
    DBECodEmpBanco = convenio.edit(QStringLiteral("DBECodEmpBanco"), campo("CODIGO_EMPRESA_BANCO"), QStringLiteral("Código Empresa no Banco"), at(7, 3, 1, 2));
    DBEEspecie = convenio.edit(QStringLiteral("DBEEspecie"), campo("ESPECIE_COBRANCA"), QStringLiteral("Espécie"), at(9, 0));
    B_Especie = convenio.button(QStringLiteral("B_Especie"), QStringLiteral("..."), at(9, 1));
    DBTDescEspecie = convenio.edit(QStringLiteral("DBTDescEspecie"), campo("DESCRICAO_ESPECIE_COBRANCA"), {}, at(9, 2, 1, 4));
    DBEContaContabil = convenio.edit(QStringLiteral("DBEContaContabil"), campo("CODIGO_EMPENHO"), QStringLiteral("Conta Contábil"), at(11, 0));
    B_ContaContabil = convenio.button(QStringLiteral("B_ContaContabil"), QStringLiteral("..."), at(11, 1));
    DBTDescContaContabil = convenio.edit(QStringLiteral("DBTDescContaContabil"), campo("DESCRICAO_EMPENHO"), {}, at(11, 2, 1, 4));
    DBEInstrucaoRegistro = convenio.edit(QStringLiteral("DBEInstrucaoRegistro"), campo("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("Instrução Registro"), at(13, 0));
    B_InstrucaoRegistro = convenio.button(QStringLiteral("B_InstrucaoRegistro"), QStringLiteral("..."), at(13, 1));
    DBTDescInstrucao = convenio.edit(QStringLiteral("DBTDescInstrucao"), campo("DESCRICAO_INSTRUCAO_TITULO"), {}, at(13, 2, 1, 4));
    DBEMoraDiaria = convenio.edit(QStringLiteral("DBEMoraDiaria"), campo("PERCENTUAL_MORA_DIARIA"), QStringLiteral("Mora Diária (%)"), at(15, 0));
    DBEMulta = convenio.edit(QStringLiteral("DBEMulta"), campo("MULTA"), QStringLiteral("Multa (%)"), at(15, 1));
    CXDBRG_Vencimento = convenio.radioGroup(QStringLiteral("CXDBRG_Vencimento"), campo("IMPRESSAO_VENCIMENTO_FAT"), QStringLiteral("Impressão Vencimento"), {}, at(14, 2, 2, 2));
    CXDBRG_Vencimento->setItems({QStringLiteral("Data Vencimento"), QStringLiteral("Data Vencimento Original")}, {QStringLiteral("C"), QStringLiteral("O")});
    cxDiasVencimento = convenio.numEdit(QStringLiteral("cxDiasVencimento"), campo("DIAS_RECEB_APOS_VENCIMENTO"), {}, at(15, 4));
    LBL_DiasVencimento = convenio.label(QStringLiteral("LBL_DiasVencimento"), QStringLiteral("Dias Para Recebimento Após Vencimento "), at(14, 4));
    DBCHK_NaoImprimir = convenio.checkBox(QStringLiteral("DBCHK_NaoImprimir"), campo("NAO_EMITE_BOLETO_FATURAMENTO"), QStringLiteral("Não Imprimir/Enviar Boleto no Faturamento"), at(16, 0, 1, 4));
    // These descriptions are written by the lookups and exit checks together with their codes.
    // Typing is closed so that a description can't drift away from the code beside it.
    for (platform::DBEdit* e : {DBTDescEspecie, DBTDescContaContabil, DBTDescInstrucao}) e->setReadOnly(true);
    for (platform::DBEdit* e : {DBEDescricao, DBEVariacao, DBEEspecie}) Maiusculas(e);
    // Days are whole: shown again without decimals, the list's row being already there.
    for (platform::TNumEdit* n : {CXDBSPE_DiasProtesto, CXDBSPE_DiasDevolucao, cxDiasVencimento}) {
        n->Decimals = 0;
        n->reload();
    }
    cxDiasVencimento->MaxValue = 180;
    convenio.stretchColumn(5);

    // "Boleto": header data, the nosso-número range, and its sub-tabs.
    platform::Area boleto = corpo.page(PGC_Main, QStringLiteral("TBS_Boleto"), QStringLiteral("Boleto"), Arrange::Column);
    TBS_Boleto = boleto.widget();
    platform::Area cabBoleto = boleto.panel(QStringLiteral("PNL_Boleto"), Arrange::GridCaptionsAbove);
    CXDBRDG_NumeroDoc = cabBoleto.radioGroup(QStringLiteral("CXDBRDG_NumeroDoc"), campo("NUMERO_DOCUMENTO_BOLETO"), QStringLiteral("Número do Documento"), {}, at(0, 0, 2, 3));
    CXDBRDG_NumeroDoc->setItems({QStringLiteral("Título"), QStringLiteral("Nota"), QStringLiteral("Pedido")}, {QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("P")});
    DBEPostoAgencia = cabBoleto.edit(QStringLiteral("DBEPostoAgencia"), campo("POSTO_AGENCIA"), QStringLiteral("Posto Agência"), at(3, 0));
    DCBMAceite = cabBoleto.comboBox(QStringLiteral("DCBMAceite"), campo("ACEITE_COBRANCA"), QStringLiteral("Aceite"), at(3, 1));
    DCBMAceite->addItems({QStringLiteral("S"), QStringLiteral("N")});
    DCBMAceite->reload(); // the list's row is already there: shown again among its items
    DBEUsoBanco = cabBoleto.edit(QStringLiteral("DBEUsoBanco"), campo("USO_BANCO_COBRANCA"), QStringLiteral("Uso do Banco"), at(3, 2));
    DBEPrefixoN = cabBoleto.edit(QStringLiteral("DBEPrefixoN"), campo("PREFIXO_BOLETO_CONTA"), QStringLiteral("Prefixo Nº"), at(5, 0));
    DBECip = cabBoleto.edit(QStringLiteral("DBECip"), campo("CIP"), QStringLiteral("CIP"), at(5, 1));
    DBECodigoOperacao = cabBoleto.edit(QStringLiteral("DBECodigoOperacao"), campo("CODIGO_OPERACAO"), QStringLiteral("Operação"), at(5, 2));
    DBELocalPagamento = cabBoleto.edit(QStringLiteral("DBELocalPagamento"), campo("LOCAL_PAGAMENTO"), QStringLiteral("Local de Pagamento"), at(7, 0, 1, 3));
    DBCHK_ImprimeLinhaDigitavel = cabBoleto.checkBox(QStringLiteral("DBCHK_ImprimeLinhaDigitavel"), campo("LINHA_DIGITAVEL_RECIB_PAGADOR"), QStringLiteral("Imprime Linha Digitável no Recibo do Pagador"), at(8, 0, 1, 3));
    platform::Area nosso = cabBoleto.group(QStringLiteral("GBX_NossoNumero"), QStringLiteral("Nosso Número"), Arrange::GridCaptionsAbove, at(0, 3, 9, 1));
    GBX_NossoNumero = nosso.as<QGroupBox>();
    DBEInicioFaixa = nosso.edit(QStringLiteral("DBEInicioFaixa"), campo("NOSSO_NUMERO_INI"), QStringLiteral("Início Faixa"), at(1, 0));
    DBEFimFaixa = nosso.edit(QStringLiteral("DBEFimFaixa"), campo("NOSSO_NUMERO_FIM"), QStringLiteral("Fim Faixa"), at(1, 1));
    // Bound to the same column as DBEPrefixoN: one stored value shown in two places, so a change
    // in either edit is a change of both. The "Prefixo Boleto" of the first tab is another column,
    // PREFIXO_BOLETO_CARTEIRA.
    DBEPrefixoCodConvenio = nosso.edit(QStringLiteral("DBEPrefixoCodConvenio"), campo("PREFIXO_BOLETO_CONTA"), QStringLiteral("Prefixo / Código Convênio"), at(3, 0));
    DBEQtAviso = nosso.edit(QStringLiteral("DBEQtAviso"), campo("QUANTIDADE_RESTA_MSG"), QStringLiteral("Quantidade para Aviso"), at(3, 1));
    CHK_AvisoTerminoFaixa = nosso.checkBox(QStringLiteral("CHK_AvisoTerminoFaixa"), campo("FLAG_MENSAGEM"), QStringLiteral("Exibir Aviso de Término da Faixa"), at(4, 0, 1, 2));
    CHK_RegraPadraoNossoNumero = nosso.checkBox(QStringLiteral("CHK_RegraPadraoNossoNumero"), campo("NOSSO_NUMERO_REGRA_PADRAO"), QStringLiteral("Seguir Regra Padrão para Nosso Número"), at(5, 0, 1, 2));
    nosso.label({}, QStringLiteral("Número Boleto"), at(6, 0));
    // Not bound to the row: the number belongs to the bank account and is read through Q_Conta. It
    // has to be set by hand wherever the account or its number may have changed, in
    // Pr_CarregaContaCorrente, Pr_AtualizaNumeroBoleto and the range's exit check.
    lblNumeroBoleto = nosso.display(QStringLiteral("lblNumeroBoleto"), {}, at(6, 1));
    cabBoleto.stretchColumn(4);

    PGC_Boleto = boleto.tabs(QStringLiteral("PGC_Boleto"), grow());
    platform::Area benef = boleto.page(PGC_Boleto, QStringLiteral("TBS_Beneficiario"), QStringLiteral("Beneficiário"), Arrange::GridCaptionsAbove);
    TBS_Beneficiario = benef.widget();
    DBEBeneficiario = benef.edit(QStringLiteral("DBEBeneficiario"), campo("CODIGO_CEDENTE"), QStringLiteral("Beneficiário"), at(1, 0));
    DBEBeneficiarioDigito = benef.edit(QStringLiteral("DBEBeneficiarioDigito"), campo("DIGITO_CEDENTE"), QStringLiteral("Dígito"), at(1, 1));
    DBENomeBeneficiario = benef.edit(QStringLiteral("DBENomeBeneficiario"), campo("NOME_BENEFICIARIO"), QStringLiteral("Nome"), at(1, 2, 1, 2));
    DBEdt_CodigoConvenioPagamento = benef.edit(QStringLiteral("DBEdt_CodigoConvenioPagamento"), campo("CODIGO_CONVENIO_PAGAMENTO"), QStringLiteral("Convênio Pagamento"), at(1, 4));
    DBCHK_ImprimeEndBeneficiario = benef.checkBox(QStringLiteral("DBCHK_ImprimeEndBeneficiario"), campo("IMPRIME_ENDERECO_CEDENTE"), QStringLiteral("Imprime Endereço Beneficiário"), at(2, 0, 1, 3));
    platform::Area endereco = benef.group(QStringLiteral("GBX_Beneficiario"), {}, Arrange::GridCaptionsAbove, at(3, 0, 1, 5));
    GBX_Beneficiario = endereco.as<QGroupBox>();
    DBEEnderecoBeneficiario = endereco.edit(QStringLiteral("DBEEnderecoBeneficiario"), campo("ENDERECO"), QStringLiteral("Endereço"), at(1, 0, 1, 3));
    DBENumeroBeneficiario = endereco.edit(QStringLiteral("DBENumeroBeneficiario"), campo("NUMERO"), QStringLiteral("Número"), at(1, 3));
    DBEBairroBeneficiario = endereco.edit(QStringLiteral("DBEBairroBeneficiario"), campo("BAIRRO"), QStringLiteral("Bairro"), at(3, 0));
    DBECidadeBeneficiario = endereco.edit(QStringLiteral("DBECidadeBeneficiario"), campo("CIDADE"), QStringLiteral("Cidade"), at(3, 1, 1, 3));
    DBEUFBeneficiario = endereco.edit(QStringLiteral("DBEUFBeneficiario"), campo("UF"), QStringLiteral("UF"), at(5, 0));
    B_UF = endereco.button(QStringLiteral("B_UF"), QStringLiteral("..."), at(5, 1));
    DBTDescUF = endereco.edit(QStringLiteral("DBTDescUF"), campo("DESCRICAO_UF"), {}, at(5, 2));
    DBECepBeneficiario = endereco.edit(QStringLiteral("DBECepBeneficiario"), campo("CEP"), QStringLiteral("CEP"), at(7, 0));
    B_CEP = endereco.button(QStringLiteral("B_CEP"), QStringLiteral("..."), at(7, 1));
    DBTDescUF->setReadOnly(true);
    for (platform::DBEdit* e : {DBEBeneficiario, DBEBeneficiarioDigito, DBENomeBeneficiario, DBEdt_CodigoConvenioPagamento,
                                DBEEnderecoBeneficiario, DBEBairroBeneficiario, DBECidadeBeneficiario, DBEUFBeneficiario, DBECepBeneficiario})
        Maiusculas(e);
    benef.stretchColumn(3);

    platform::Area sacador = boleto.page(PGC_Boleto, QStringLiteral("TBS_SacadorAvalista"), QStringLiteral("Sacador/Avalista"), Arrange::GridCaptionsAbove);
    TBS_SacadorAvalista = sacador.widget();
    DBCHK_ImprimeSacadorAvalista = sacador.checkBox(QStringLiteral("DBCHK_ImprimeSacadorAvalista"), campo("IMPRIME_SACADOR_AVALISTA"), QStringLiteral("Imprime Sacador / Avalista"), at(0, 0));
    platform::Area avalista = sacador.group(QStringLiteral("GBX_SacadorAvalista"), {}, Arrange::GridCaptionsAbove, at(1, 0));
    GBX_SacadorAvalista = avalista.as<QGroupBox>();
    DBENomeSacadorAvalista = avalista.edit(QStringLiteral("DBENomeSacadorAvalista"), campo("SACADOR_AVALISTA"), QStringLiteral("Nome"), at(1, 0, 1, 2));
    CXDBRDG_TipoPessoa = avalista.radioGroup(QStringLiteral("CXDBRDG_TipoPessoa"), campo("TIPO_PESSOA_AVALISTA"), QStringLiteral("Tipo Pessoa"), {}, at(2, 0));
    CXDBRDG_TipoPessoa->setItems({QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")});
    DBECPFCNPJ = avalista.edit(QStringLiteral("DBECPFCNPJ"), campo("CPF_CNPJ_AVALISTA"), QStringLiteral("CPF/CNPJ"), at(3, 1));
    CXDBRDG_Responsabilidade = sacador.radioGroup(QStringLiteral("CXDBRDG_Responsabilidade"), campo("BOLETO_RESPONSABILIDADE"), QStringLiteral("Responsabilidade Instruções"), {}, at(1, 1));
    CXDBRDG_Responsabilidade->setItems({QStringLiteral("Beneficiário"), QStringLiteral("Sacador / Avalista")}, {QStringLiteral("B"), QStringLiteral("S")});
    sacador.stretchColumn(2);

    platform::Area obs = boleto.page(PGC_Boleto, QStringLiteral("TBS_Observacoes"), QStringLiteral("Observações  "), Arrange::Grid);
    TBS_Observacoes = obs.widget();
    DBMObsBoleto = obs.memo(QStringLiteral("DBMObsBoleto"), campo("OBSERVACAO_BOLETO"), {}, at(0, 0));
    b_VariaveisOBS = obs.button(QStringLiteral("b_VariaveisOBS"), QStringLiteral("..."), at(0, 1), QStringLiteral("Campos de Substituição"));
    DBCHK_GeraObservacaoPadraoVariaveis = obs.checkBox(QStringLiteral("DBCHK_GeraObservacaoPadraoVariaveis"), campo("GERAR_OBS_PADRAO_VARIAVEIS"),
        QStringLiteral("Gerar observação padrão para as variáveis: <valor_abatimento>, <dias protesto> e campos Desconto, Mora Diária e Data Protesto"), at(1, 0, 1, 2));
    // The boleto prints 302 characters of observation at most.
    QObject::connect(DBMObsBoleto, &QPlainTextEdit::textChanged, DBMObsBoleto, [m = DBMObsBoleto] {
        // The limit counts the whole text, so 310 characters lose their last 8, wherever the
        // typing or pasting took place. setPlainText raises textChanged again; that inner call
        // finds 302 characters and returns. It also moves the caret to the start, so the caret is
        // placed at the end of the shortened text.
        const QString t = m->toPlainText();
        if (t.size() <= 302) return;
        QTextCursor c = m->textCursor();
        m->setPlainText(t.left(302));
        c.setPosition(302);
        m->setTextCursor(c);
    });

    // "Remessa".
    platform::Area remessa = corpo.page(PGC_Main, QStringLiteral("TBS_Remessa"), QStringLiteral("Remessa"), Arrange::Column);
    TBS_Remessa = remessa.widget();
    platform::Area cabRemessa = remessa.panel(QStringLiteral("PNL_Remessa"), Arrange::GridCaptionsAbove);
    // A plain combo, not bound to its column, because its items depend on the account's kind.
    // Pr_CarregaTiposRemessa fills it from the row and CMB_TipoRemessaChange writes the choice
    // back as a code.
    CMB_TipoRemessa = cabRemessa.combo(QStringLiteral("CMB_TipoRemessa"), QStringLiteral("Tipo Remessa"), at(1, 0));
    DBCHK_ReiniciaNumeracao = cabRemessa.checkBox(QStringLiteral("DBCHK_ReiniciaNumeracao"), campo("NUMERACAO_REMESSA_ANUAL"), QStringLiteral("Reinicia Numeração Remessa Anualmente"), at(1, 1));
    CXDBRDG_EnviarCNPJ = cabRemessa.radioGroup(QStringLiteral("CXDBRDG_EnviarCNPJ"), campo("TIPO_CNPJ_REMESSA"), QStringLiteral("CNPJ Inscrição Empresa"), {}, at(0, 2, 2, 1));
    CXDBRDG_EnviarCNPJ->setItems({QStringLiteral("Empresa"), QStringLiteral("Agência"), QStringLiteral("Sacador/Avalista")}, {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("S")});
    cabRemessa.stretchColumn(3);
    PGC_Remessa = remessa.tabs(QStringLiteral("PGC_Remessa"));
    platform::Area arquivo = remessa.page(PGC_Remessa, QStringLiteral("TBS_Arquivo"), QStringLiteral("Arquivo"), Arrange::GridCaptionsAbove);
    TBS_Arquivo = arquivo.widget();
    DBEGeraRemessa = arquivo.edit(QStringLiteral("DBEGeraRemessa"), campo("REMESSA_COBRANCA_ELETRONICA"), QStringLiteral("Gera Remessa"), at(1, 0, 1, 3));
    DBEPrefixoRemessa = arquivo.edit(QStringLiteral("DBEPrefixoRemessa"), campo("PREFIXO_REMESSA"), QStringLiteral("Prefixo"), at(3, 0));
    btnVariaveisPrefixo = arquivo.button(QStringLiteral("btnVariaveisPrefixo"), QStringLiteral("..."), at(3, 1));
    ckbIgnorarPadroesPrefixo = arquivo.checkBox(QStringLiteral("ckbIgnorarPadroesPrefixo"), campo("IGNORAR_PREFIXO_REMESSA"), QStringLiteral("Ignorar Padrões do Sistema"), at(3, 2));
    DBEExtensaoRemessa = arquivo.edit(QStringLiteral("DBEExtensaoRemessa"), campo("EXTENSAO_REMESSA"), QStringLiteral("Extensão"), at(5, 0));
    btnVariaveisExtensao = arquivo.button(QStringLiteral("btnVariaveisExtensao"), QStringLiteral("..."), at(5, 1));
    ckbIgnorarPadroesExtensao = arquivo.checkBox(QStringLiteral("ckbIgnorarPadroesExtensao"), campo("IGNORAR_EXTENSAO_REMESSA"), QStringLiteral("Ignorar Padrões do Sistema"), at(5, 2));
    DBEVersaoLayoutArquivoRemessa = arquivo.edit(QStringLiteral("DBEVersaoLayoutArquivoRemessa"), campo("VERSAO_LEIAUTE_ARQUIVO"), QStringLiteral("Versão Layout Arquivo"), at(7, 0));
    DBEVersaoLayoutLoteRemessa = arquivo.edit(QStringLiteral("DBEVersaoLayoutLoteRemessa"), campo("VERSAO_LEIAUTE_LOTE"), QStringLiteral("Versão Layout Lote"), at(7, 1, 1, 2));
    DBEDensidadeGravacaoRemessa = arquivo.edit(QStringLiteral("DBEDensidadeGravacaoRemessa"), campo("DENSIDADE_GRAVACAO"), QStringLiteral("Densidade Gravação Remessa"), at(9, 0));
    DBEDiretorioRemessa = arquivo.edit(QStringLiteral("DBEDiretorioRemessa"), campo("DIRETORIO_REMESSA_CONTA"), QStringLiteral("Diretório Remessa"), at(11, 0, 1, 2));
    btnDiretorio = arquivo.button(QStringLiteral("btnDiretorio"), QStringLiteral("..."), at(11, 2));
    arquivo.stretchColumn(3);
    DBCHK_GerarRemessaNFE = remessa.checkBox(QStringLiteral("DBCHK_GerarRemessaNFE"), campo("GERAR_REMESSA_XML_NFE"), QStringLiteral("Gerar Remessa dos XMLs das NFEs"));
    platform::Area nfe = remessa.group(QStringLiteral("GBX_Remessa"), {}, Arrange::GridCaptionsAbove);
    GBX_Remessa = nfe.as<QGroupBox>();
    DBEAutoTextoRemessa = nfe.edit(QStringLiteral("DBEAutoTextoRemessa"), campo("ID_AUTO_TEXTO"), QStringLiteral("Auto Texto"), at(1, 0));
    B_AutoTextoRemessa = nfe.button(QStringLiteral("B_AutoTextoRemessa"), QStringLiteral("..."), at(1, 1));
    DBTDescAutoTexto = nfe.edit(QStringLiteral("DBTDescAutoTexto"), campo("DESCRICAO_AUTO_TEXTO"), {}, at(1, 2));
    DBEEmailRemessa = nfe.edit(QStringLiteral("DBEEmailRemessa"), campo("EMAIL_NOTIFICACAO"), QStringLiteral("E-Mail"), at(3, 0, 1, 3));
    DBTDescAutoTexto->setReadOnly(true);
    nfe.stretchColumn(2);
    remessa.stretch();

    platform::Area retorno = corpo.page(PGC_Main, QStringLiteral("TBS_Retorno"), QStringLiteral("Retorno"), Arrange::Column);
    TBS_Retorno = retorno.widget();
    montaRetorno(ui, retorno);
    platform::Area homolog = corpo.page(PGC_Main, QStringLiteral("TBS_Homolog"), QStringLiteral("Homologação"), Arrange::Column);
    TBS_Homolog = homolog.widget();
    // Both tabs must be complete before the code below: the wiring reaches into them through
    // controls such as DBENumeroRemessa and DBEdit_NumeroRetorno, and the later passes over the
    // window's children treat only the controls that exist by then.
    montaHomologacao(ui, homolog);

    corpo.label({}, QStringLiteral("* Campos essenciais. A obrigatoriedade depende de cada Banco"));

    // Datasets.
    Q_Conta = ui.query(QStringLiteral("Q_Conta"), QStringLiteral(R"(
        SELECT cc.sequencial_conta_corrente, cc.numero_conta, cc.digito_conta AS digito, cc.nome AS nome_conta,
               b.codigo_banco, b.nome AS nome_banco, a.codigo_agencia, a.nome AS nome_agencia, a.sequencial_agencia,
               cc.numero_boleto
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
           AND cc.ativa = 'S')"));
    // Unlike Q_Conta, this query doesn't ask for an active account, so the bank's defaults can
    // still be read for an account that has since been switched off. The joins are inner ones: an
    // account whose agency or bank is not found gives no row, and nothing is copied from it.
    Q_InformacoesConta = ui.query(QStringLiteral("Q_InformacoesConta"), QStringLiteral(R"(
        SELECT cc.sequencial_conta_corrente, a.codigo_agencia, b.codigo_banco, b.local_pagamento, b.numero_documento_boleto,
               b.versao_leiaute_arquivo, b.versao_leiaute_lote, b.remessa_cobranca_eletronica, b.prefixo_remessa,
               b.extensao_remessa, b.densidade_gravacao
          FROM tulva_fin.conta_corrente cc
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)"));
    // The beneficiary's name is the company's directly followed by its tax number, as printed.
    Q_ParametrosEmpresa = ui.query(QStringLiteral("Q_ParametrosEmpresa"), QStringLiteral(R"(
        SELECT e.razao_social || 'CNPJ: ' || tulva.formata_cnpj(e.cgc) AS razao_social, e.endereco, e.bairro, e.cidade,
               e.cep, e.uf, es.nome AS descricao_uf, e.numero
          FROM tulva_fis.empresa e
          JOIN tulva_mat.estado es ON es.uf = e.uf
         WHERE e.codigo_empresa = :CODIGO_EMPRESA)"));

    // Wiring.
    const auto sai = [](platform::DataAware* c, std::function<void()> f) { c->onExit = [f](QWidget&) { f(); }; };
    // The handler is assigned, not added. A second muda or sai on the same control would replace
    // the first one, so everything that must happen on a change has to go through one method. The
    // function is captured by value because it runs long after the constructor has returned.
    const auto muda = [](platform::DataAware* c, std::function<void()> f) { c->onChange = [f](QWidget&) { f(); }; };
    ui.on(B_ContaCorrente, [this] { B_ContaCorrenteClick(); });
    muda(DBCMB_TipoConta, [this] { CMB_TipoChange(); });
    muda(CXRDG_CNAB, [this] { CXRDG_CNABClick(); });
    ui.on(PGC_Main, &QTabWidget::currentChanged, [this] { PGC_MainChange(); });
    ui.on(B_Especie, [this] { B_EspecieClick(); });
    ui.on(B_ContaContabil, [this] { B_ContaContabilClick(); });
    ui.on(B_InstrucaoRegistro, [this] { B_InstrucaoRegistroClick(); });
    sai(DBEEspecie, [this] { DBEEspecieExit(); });
    sai(DBEContaContabil, [this] { DBEContaContabilExit(); });
    sai(DBEInstrucaoRegistro, [this] { DBEInstrucaoRegistroExit(); });
    sai(CXDBSPE_DiasProtesto, [this] { CXDBSPE_DiasProtestoExit(); });
    sai(CXDBSPE_DiasDevolucao, [this] { CXDBSPE_DiasDevolucaoExit(); });
    sai(cxDiasVencimento, [this] { CXDBSPE_DiasDevolucaoExit(); }); // tests DIAS_DEVOLUCAO, as the form binds it
    sai(DBENumeroRemessa, [this] { DBENumeroRemessaExit(); });
    sai(DBEdit_NumeroRetorno, [this] { DBEdit_NumeroRetornoExit(); });
    DBEInicioFaixa->onEnter = [this](QWidget&) { DBEInicioFaixaEnter(); };
    sai(DBEInicioFaixa, [this] { DBEInicioFaixaExit(); });
    ui.on(B_UF, [this] { B_UFClick(); });
    ui.on(B_CEP, [this] { B_CEPClick(); });
    ui.on(B_AutoTextoRemessa, [this] { B_AutoTextoRemessaClick(); });
    ui.on(b_VariaveisOBS, [this] { b_VariaveisOBSClick(); });
    ui.on(btnVariaveisPrefixo, [this] { btnVariaveisPrefixoClick(); });
    ui.on(btnVariaveisExtensao, [this] { btnVariaveisExtensaoClick(); });
    ui.on(btnDiretorio, [this] { btnDiretorioClick(); });
    sai(DBEUFBeneficiario, [this] { DBEUFBeneficiarioExit(); });
    sai(DBECepBeneficiario, [this] { DBECepBeneficiarioExit(); });
    sai(DBEAutoTextoRemessa, [this] { DBEAutoTextoRemessaExit(); });
    muda(DBCHK_ImprimeEndBeneficiario, [this] { DBCHK_ImprimeEndBeneficiarioClick(); });
    muda(DBCHK_ImprimeSacadorAvalista, [this] { DBCHK_ImprimeSacadorAvalistaClick(); });
    muda(DBCHK_GerarRemessaNFE, [this] { DBCHK_GerarRemessaNFEClick(); });
    muda(ckbIgnorarPadroesPrefixo, [this] { ckbIgnorarPadroesPrefixoClick(); });
    muda(ckbIgnorarPadroesExtensao, [this] { ckbIgnorarPadroesExtensaoClick(); });
    ui.on(PGC_Boleto, &QTabWidget::currentChanged, [this] { PGC_BoletoChange(); });
    // activated is sent when the user picks an item, not when the code selects one. Refilling the
    // combo therefore doesn't write to the row through this path; CMB_TipoChange calls the same
    // method itself when it wants the column brought into step.
    ui.on(CMB_TipoRemessa, qOverload<int>(&QComboBox::activated), [this] { CMB_TipoRemessaChange(); });

    // F3 in a code field clicks its lookup button.
    for (const auto& [campoCodigo, botao] : std::initializer_list<std::pair<QWidget*, QPushButton*>>{
             {DBEEspecie, B_Especie}, {DBEContaContabil, B_ContaContabil}, {DBEInstrucaoRegistro, B_InstrucaoRegistro},
             {DBEUFBeneficiario, B_UF}, {DBECepBeneficiario, B_CEP}, {DBEAutoTextoRemessa, B_AutoTextoRemessa},
             {EDT_ContaCorrente, B_ContaCorrente}, {DBENumeroRemessa, SpdB_GerarRemessa},
             {DBEdit_NumeroRetorno, SpdB_ProcessarRetorno}}) {
        // Every field of the list above gets its own F3. Qt::WidgetShortcut limits each to the
        // moment its field has the focus; with a window-wide context the same key would be
        // ambiguous and none of them would fire. The field owns the shortcut, which goes away with
        // it.
        auto* atalho = new QShortcut(QKeySequence(Qt::Key_F3), campoCodigo, nullptr, nullptr, Qt::WidgetShortcut);
        ui.on(atalho, &QShortcut::activated, [botao] {
            if (botao->isEnabled()) botao->click();
        });
    }
    // The days of receipt after the due date go up to 180.
    cxDiasVencimento->OnOutOfRange = [](platform::TNumEdit& e) { e.setValue(qBound(0.0, e.Value(), 180.0)); };

    // The flags are stored as 1 and 0. The list's row is already there when the window is made:
    // each box shows it again by these values.
    for (platform::DBCheckBox* c : findChildren<platform::DBCheckBox*>()) {
        // The loop reaches the check boxes that exist now, on every tab. One created after this
        // point would keep its default checked and unchecked values and needs the same three
        // lines.
        c->valueChecked = 1;
        c->valueUnchecked = 0;
        c->reload();
    }

    // Has to follow the creation of all controls, since it finds them by walking over the window's
    // children and takes each out of its grid cell to put the mark beside it.
    marcaEssenciais();

    // FormCreate.
    FirstTabField = EDT_ContaCorrente;
    // Read once for the life of the window: a role granted or taken away while it is open shows
    // only when the window is made again.
    Usuario_admin = frame::UsuarioPossuiRole(banco(), QStringLiteral("TULVA_ADMIN"));
    resize(1000, 640);
}

TF_ParametrosCobrancaDetalhe::~TF_ParametrosCobrancaDetalhe() = default;

// Changes the colour and nothing else; enabling is the caller's business. The two colours come
// from the application's palette and not from the control, so colouring a control grey and then
// back gives the current theme's normal colour again, however often it is done.
void TF_ParametrosCobrancaDetalhe::Colore(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(janela ? QPalette::Base : QPalette::Button));
    w->setPalette(p);
}

// All direct statements of this window run on the data module's shared connection, the one its
// queries are built on too, so they see each other's changes even before a commit.
platform::Connection& TF_ParametrosCobrancaDetalhe::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// The dataset behind the list, standing on its current row. Writing to a field here changes the
// list's pending row at once, and whatever moves the list's cursor moves this window to another
// account.
platform::Dataset& TF_ParametrosCobrancaDetalhe::linha() const { return *DS_MainTable_->dataset(); }

// A row being inserted counts as editing. Methods use this in two ways: those that follow a choice
// of the user put the row in edit when it is false, and those that merely fill or check give up,
// so that looking at an account doesn't turn into a change of it.
bool TF_ParametrosCobrancaDetalhe::Editando() const
{
    const auto s = DS_MainTable_->state();
    return s == DatasetState::Edit || s == DatasetState::Insert;
}

bool TF_ParametrosCobrancaDetalhe::Inserindo() const { return DS_MainTable_->state() == DatasetState::Insert; }

// Collects the controls first and marks them afterwards, because MarcaEssencial adds labels to the
// window and moves controls between layouts. A control is marked when its column, in upper case,
// is among ColunasEssenciais; a column shown by two controls gets two marks.
void TF_ParametrosCobrancaDetalhe::marcaEssenciais()
{
    // The account and the remittance type are the two essential values whose controls are not
    // bound to their column.
    QList<std::pair<QString, QWidget*>> controles = {{QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), EDT_ContaCorrente},
                                                     {QStringLiteral("TIPO_REMESSA"), CMB_TipoRemessa}};
    // The data source is compared so that controls bound to other datasets, which may have columns
    // with the same names, are not taken for the account's own.
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* c = dynamic_cast<platform::DataAware*>(w); c && c->dataSource() == DS_MainTable_)
            controles.append({c->dataField().toUpper(), w});
    for (const auto& [coluna, controle] : controles)
        if (ColunasEssenciais().contains(coluna)) MarcaEssencial(controle);
}

// ---------------------------------------------------------------------------------------------
// Routines of the window.

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaPainel(QWidget* painel, bool habilitado)
{
    // Direct children only, so the panel or group itself stays enabled. A group nested inside is
    // switched as a whole, and Qt then disables what it contains, but the edits in there keep
    // their colour. Code that wants those coloured has to call this for the inner group as well.
    for (QWidget* w : painel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->setEnabled(habilitado);
        if (dynamic_cast<platform::DBEdit*>(w)) Colore(w, habilitado);
    }
}

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaGrupo(QGroupBox* grupo, bool habilitado) { Pr_HabilitaPainel(grupo, habilitado); }

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaCampos(QWidget* form, bool habilitado, bool corJanela)
{
    // Walks over descendants at every depth. The colour is a separate argument from the enabling:
    // FormShow passes false and true, which closes the edits of a homologated account but keeps
    // them in the normal window colour, so they stay easy to read. Numeric edits are switched
    // without being coloured. Memos and grids are in neither branch and have to be handled
    // elsewhere, as PGC_BoletoChange does for the observation.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The step and finalise buttons and the term are switched by the homologation alone.
        if (w->property("botaoBits").toBool() || w == CHK_Termo) continue;
        if (qobject_cast<QLineEdit*>(w) && !qobject_cast<platform::TNumEdit*>(w)) {
            // Edits inside a combo box are the combo's own.
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            w->setEnabled(habilitado);
            Colore(w, corJanela);
        } else if (qobject_cast<platform::DBRadioGroup*>(w) || qobject_cast<platform::TNumEdit*>(w) ||
                   qobject_cast<platform::DBCheckBox*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                   qobject_cast<QComboBox*>(w)) {
            w->setEnabled(habilitado);
        }
    }
}

void TF_ParametrosCobrancaDetalhe::mostraConta()
{
    // Expects Q_Conta to be open on the account. It leaves the account number alone, since
    // EDT_ContaCorrenteExit calls it while that edit already holds what the user typed.
    LBLDescConta->setText(Q_Conta->field(QStringLiteral("NOME_CONTA")).asString());
    LBL_DigitoConta->setText(Q_Conta->field(QStringLiteral("DIGITO")).asString());
    LBLDescBanco->setText(Espacos6(Q_Conta->field(QStringLiteral("CODIGO_BANCO")).value(), Q_Conta->field(QStringLiteral("NOME_BANCO")).value()));
    LBLDescAgencia->setText(
        Espacos6(Q_Conta->field(QStringLiteral("CODIGO_AGENCIA")).value(), Q_Conta->field(QStringLiteral("NOME_AGENCIA")).value()));
}

void TF_ParametrosCobrancaDetalhe::Pr_CarregaContaCorrente(const QVariant& conta)
{
    // A new parameter value takes effect only when the query is opened again, hence close, bind,
    // open. The method fills the header and CodigoBanco but not SequencialCC or ContaValida;
    // callers that need those set them themselves. Q_Conta finds active accounts only, so an
    // inactive one yields no row here.
    Q_Conta->close();
    Q_Conta->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), conta);
    Q_Conta->open();
    EDT_ContaCorrente->setText(Q_Conta->field(QStringLiteral("NUMERO_CONTA")).asString());
    mostraConta();
    lblNumeroBoleto->setText(Q_Conta->field(QStringLiteral("NUMERO_BOLETO")).asString());
    CodigoBanco = Q_Conta->field(QStringLiteral("CODIGO_BANCO")).asFloat();
}

void TF_ParametrosCobrancaDetalhe::Pr_PreencheParametrosBanco(const QVariant& conta)
{
    // Copies the bank's defaults into the row, each only where the row has nothing yet: an account
    // with its own place of payment but no layout version keeps the first and receives the second.
    // Calling it again is therefore harmless to what the user typed, and it does run several
    // times, on opening, on choosing an account and on entering two of the tabs. A row that is not
    // being edited is left untouched.
    Q_InformacoesConta->close();
    Q_InformacoesConta->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), conta);
    Q_InformacoesConta->open();
    if (Q_InformacoesConta->isEmpty() || !Editando()) return;
    for (const char* c : {"NUMERO_DOCUMENTO_BOLETO", "LOCAL_PAGAMENTO", "VERSAO_LEIAUTE_ARQUIVO", "VERSAO_LEIAUTE_LOTE", "DENSIDADE_GRAVACAO"}) {
        platform::Field& f = linha().field(QString::fromLatin1(c));
        if (f.asString().isEmpty()) f.setValue(Q_InformacoesConta->field(QString::fromLatin1(c)).asString());
    }
}

void TF_ParametrosCobrancaDetalhe::Pr_LimpaCabecalho(bool foca)
{
    // Blanks the header. For a row being inserted it also opens the header again and forgets
    // everything known about the previous account, so the next number starts from nothing. For an
    // existing row only the texts go; the locks of Pr_BloqueiaConta are not lifted. DBECodigo ends
    // up disabled in both cases.
    EDT_ContaCorrente->clear();
    LBLDescConta->clear();
    LBLDescBanco->clear();
    LBLDescAgencia->clear();
    LBL_DigitoConta->setText(LBLDescConta->text());
    DBECodigo->setEnabled(true);
    // Callers pass false when the user is leaving the edit empty on purpose: taking the focus back
    // at that point would trap the user in the field.
    if (foca && EDT_ContaCorrente->isEnabled()) EDT_ContaCorrente->setFocus();
    if (Inserindo()) {
        EDT_ContaCorrente->setEnabled(true);
        Colore(EDT_ContaCorrente, true);
        DBCMB_TipoConta->setEnabled(EDT_ContaCorrente->isEnabled());
        DBECodigo->setEnabled(EDT_ContaCorrente->isEnabled());
        Colore(DBCMB_TipoConta, true);
        Colore(DBECodigo, true);
        B_ContaCorrente->setEnabled(EDT_ContaCorrente->isEnabled());
        // The layout standard may still be chosen until the account is homologated; from then on
        // it is fixed, here as in Pr_BloqueiaConta.
        CXRDG_CNAB->setEnabled(linha().field(QStringLiteral("HOMOLOGADA")).asInteger() == 0);
        FContaDuplicada = false;
        FContaCreditoDuplicada = false;
        FBadSync = false;
        ContaValida = false;
        FFaixaInicial.clear();
        SequencialCC = 0;
    }
    DBECodigo->setEnabled(false);
    Colore(DBECodigo, false);
}

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaArquivoRemessa()
{
    // Positions, not stored codes: 0 and 1 are the two 240 layouts, stored as "0" and "3". A
    // Telvarro account on layout "400", position 2, has its two layout version edits closed but
    // may still fill in remittance and prefix; a PlugBoleto account has all four closed.
    const bool telvarro = DBCMB_TipoConta->currentIndex() == 0;
    const int cnab = CXRDG_CNAB->itemIndex();
    const bool versoes = telvarro && (cnab == 0 || cnab == 1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(DBEVersaoLayoutArquivoRemessa), static_cast<QLineEdit*>(DBEVersaoLayoutLoteRemessa)}) {
        e->setEnabled(versoes);
        Colore(e, versoes);
    }
    for (QLineEdit* e : {static_cast<QLineEdit*>(DBEGeraRemessa), static_cast<QLineEdit*>(DBEPrefixoRemessa)}) {
        e->setEnabled(telvarro);
        Colore(e, telvarro);
    }
}

void TF_ParametrosCobrancaDetalhe::Pr_BloqueiaConta()
{
    // Fixes the bank account and its kind for a row that already exists. FormShow calls it when an
    // existing row is opened and AtualizaTabelas after a save, so a row just inserted is fixed
    // from its first save on. The layout standard stays open until homologation.
    EDT_ContaCorrente->setEnabled(false);
    Colore(EDT_ContaCorrente, false);
    DBCMB_TipoConta->setEnabled(false);
    Colore(DBCMB_TipoConta, false);
    CXRDG_CNAB->setEnabled(linha().field(QStringLiteral("HOMOLOGADA")).asInteger() == 0);
    B_ContaCorrente->setEnabled(false);
    // The focus may have been in one of the controls just disabled; the panel receives it so that
    // it doesn't end up in an unrelated edit.
    PNL_Top->setFocus();
}

void TF_ParametrosCobrancaDetalhe::Pr_CarregaTiposRemessa()
{
    // Clearing and refilling changes the current item several times. With the signals blocked,
    // nobody reacts to those passing states; the blocker lifts itself when the method returns.
    const QSignalBlocker bloqueio(CMB_TipoRemessa);
    CMB_TipoRemessa->clear();
    const int tipo = DBCMB_TipoConta->currentIndex();
    if (tipo == 0) {
        CMB_TipoRemessa->addItem(QStringLiteral("Telvarro Manual"));
        CMB_TipoRemessa->setCurrentIndex(0);
    } else if (tipo == 1) {
        CMB_TipoRemessa->addItems({QStringLiteral("PlugBoleto Manual"), QStringLiteral("PlugBoleto Automático")});
        // Any value other than "PA" selects the first item. So when a row holding "TM" changes its
        // kind to PlugBoleto, the combo shows "PlugBoleto Manual", and the CMB_TipoRemessaChange
        // that CMB_TipoChange calls next stores "PM". With no kind chosen the combo stays empty
        // and the column becomes null.
        CMB_TipoRemessa->setCurrentIndex(linha().field(QStringLiteral("TIPO_REMESSA")).asString() == QStringLiteral("PA") ? 1 : 0);
    }
    CMB_TipoRemessa->repaint();
}

void TF_ParametrosCobrancaDetalhe::CMB_TipoRemessaChange()
{
    // The code is found from the caption, so the captions here must match those in
    // Pr_CarregaTiposRemessa letter by letter, accents included. A caption that matches none gives
    // an empty code, which is stored as null.
    const QString t = CMB_TipoRemessa->currentText();
    const QString codigo = t == QStringLiteral("Telvarro Manual")         ? QStringLiteral("TM")
                           : t == QStringLiteral("PlugBoleto Manual")     ? QStringLiteral("PM")
                           : t == QStringLiteral("PlugBoleto Automático") ? QStringLiteral("PA")
                                                                          : QString();
    platform::Field& f = linha().field(QStringLiteral("TIPO_REMESSA"));
    // A row shown without change (a read-only one included) is not put in edit for nothing.
    if (!Editando() && f.asString() == codigo) return;
    if (!Editando()) linha().edit();
    f.setValue(codigo.isEmpty() ? QVariant() : QVariant(codigo));
}

void TF_ParametrosCobrancaDetalhe::CMB_TipoChange()
{
    // Handles a change of the account's kind and is also called directly by Pr_AtualizaControles
    // on opening. The buttons are addressed by position, in the order in which setItems was given
    // them, and only when there are exactly four, so the indexes below can't run past the list.
    const QList<QRadioButton*> botoes = CXRDG_CNAB->findChildren<QRadioButton*>();
    const int tipo = DBCMB_TipoConta->currentIndex();
    if (botoes.size() == 4) {
        if (tipo == 0) {
            for (QRadioButton* b : botoes) b->setEnabled(true);
            botoes[0]->setText(QStringLiteral("240 Febraban"));
        } else if (tipo == 1) {
            // A PlugBoleto account may choose between two layouts, the first and the third button,
            // stored as "0" and "1". The first loses its "Febraban", since there is no second 240
            // to tell it apart from.
            botoes[0]->setText(QStringLiteral("240"));
            botoes[0]->setEnabled(true);
            botoes[1]->setEnabled(false); // 240 Autbank
            botoes[2]->setEnabled(true);  // 400
            botoes[3]->setEnabled(false); // 444
        }
    }
    // The combo has to be refilled for the new kind before CMB_TipoRemessaChange reads it further
    // down. In the other order the row would get the remittance type of the old kind.
    Pr_CarregaTiposRemessa();
    Pr_HabilitaArquivoRemessa();
    Pr_HabilitaArquivoRetorno();
    CXRDG_CNABClick();
    CMB_TipoRemessaChange();
    // Step 1 of the homologation synchronises with the boleto web service: its accounts only.
    Pr_HabilitaGrupo(GBX_HomologSync, tipo == 1);
}

void TF_ParametrosCobrancaDetalhe::CXRDG_CNABClick() { Pr_HabilitaArquivoRemessa(); }

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaControles()
{
    // Brings the dependent groups in line with the values the row already has. The groups are
    // switched directly and the click handlers of the boxes are not called, because some of them
    // do more: DBCHK_ImprimeEndBeneficiarioClick, for one, would clear or fill columns of the row
    // just because the window was opened.
    Pr_HabilitaGrupo(GBX_Beneficiario, DBCHK_ImprimeEndBeneficiario->isChecked());
    Pr_HabilitaGrupo(GBX_SacadorAvalista, DBCHK_ImprimeSacadorAvalista->isChecked());
    Pr_HabilitaGrupo(GBX_Remessa, DBCHK_GerarRemessaNFE->isChecked());
    Pr_HabilitaGrupo(GBX_CobrancaCaucionada, DBCHK_CobrancaCaucioada->isChecked());
    Pr_HabilitaGrupo(GBX_HomologSync, DBCMB_TipoConta->currentIndex() == 1);
    Pr_HabilitaGrupo(grpValidaExtensaoRetorno, ckbValidaExtensaoRetorno->isChecked());
    Pr_HabilitaPainel(PNL_CobrancaCaucionada, DBCHK_CobrancaCaucioada->isChecked());
    Pr_HabilitaPainel(PNL_BotoesCobCaucionada, DBCHK_CobrancaCaucioada->isChecked());
    // The pledge's type shows what it takes (days or wallets) from the start, not only once clicked.
    if (DBCHK_CobrancaCaucioada->isChecked()) CXDBRDG_TipoCobrancaCaucionadaClick();
    ckbIgnorarPadroesPrefixoClick();
    ckbIgnorarPadroesExtensaoClick();
    CMB_TipoChange();
    reabreBoletosHomolog();
    // The step buttons come after the groups, since switching a group touches every control lying
    // directly in it and would overrule them. Each button follows Fn_PassoHabilitado, and the term
    // can be ticked only once step 4 is done. For an account already homologated none of this is
    // set here, and FormShow closes the rest of the form.
    if (PassosHomologacao::Da(linha()).homologada != 1) {
        B_P1->setEnabled(Fn_PassoHabilitado(1));
        B_P2->setEnabled(Fn_PassoHabilitado(2));
        B_P3->setEnabled(Fn_PassoHabilitado(3));
        B_P4->setEnabled(Fn_PassoHabilitado(4));
        CHK_Termo->setEnabled(PassosHomologacao::Da(linha()).passo[4] == 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Opening, saving and closing.

void TF_ParametrosCobrancaDetalhe::FormShow()
{
    lblNumeroBoleto->setText(QStringLiteral("0"));
    SituacaoHomolocacao = false;
    LBL_Empresa->setText(lista_.DBLKEmpresa->currentText());
    DBECodigo->setEnabled(Inserindo());
    // The header is emptied first in every case. A new row stays that way, with the focus in the
    // account number; for an existing one the block below fills it again and then locks it.
    Pr_LimpaCabecalho(true);
    if (!Inserindo()) {
        platform::Dataset& d = linha();
        const QVariant conta = d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value();
        Colore(DBECodigo, false);
        Pr_CarregaContaCorrente(conta);
        Pr_PreencheParametrosBanco(conta);
        Pr_BloqueiaConta();
        // The header was already filled from Q_Conta, but that query knows active accounts only.
        // Number, names and bank code are therefore set once more from the row itself, so an
        // account that has been deactivated still shows what it was saved with and the tests on
        // CodigoBanco still work.
        SequencialCC = d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
        EDT_ContaCorrente->setText(d.field(QStringLiteral("NUMERO_CONTA")).asString());
        LBLDescConta->setText(d.field(QStringLiteral("NOME_CONTA")).asString());
        LBLDescBanco->setText(Espacos6(d.field(QStringLiteral("CODIGO_BANCO")).value(), d.field(QStringLiteral("NOME_BANCO")).value()));
        LBLDescAgencia->setText(Espacos6(d.field(QStringLiteral("CODIGO_AGENCIA")).value(), d.field(QStringLiteral("NOME_AGENCIA")).value()));
        LBL_DigitoConta->setText(d.field(QStringLiteral("DIGITO")).asString());
        CodigoBanco = d.field(QStringLiteral("CODIGO_BANCO")).asFloat();
        ContaValida = true;
    }
    Pr_AtualizaControles();
    // Must come after Pr_AtualizaControles, which enables groups and buttons according to the row.
    // A homologated account is shown closed, and since the exit button is a push button like the
    // others, it is closed too and has to be opened again, or the window would offer no button to
    // leave by.
    if (linha().field(QStringLiteral("HOMOLOGADA")).asInteger() == 1) {
        Pr_HabilitaCampos(this, false, true);
        B_Sair->setEnabled(true);
    }
    // The days of receipt after the due date are offered for bank code 1 only.
    // EDT_ContaCorrenteExit repeats the test, because choosing another account may change the bank
    // while the window is open.
    const bool banco1 = CodigoBanco == 1;
    LBL_DiasVencimento->setVisible(banco1);
    cxDiasVencimento->setVisible(banco1);
    ValidaCamposEssenciais = false;
    Pr_AtualizaGlifosPassos();
}

// The flag lives in the list window because this window is freed when the new, alter or delete
// that opened it ends. It is raised on saving and again on closing.
void TF_ParametrosCobrancaDetalhe::avisaVerificaMensagem() { lista_.VerificaMensagemGerarObservacaoPadraoVariaveis = true; }

// Checks first, flags next, the base's save last. abortSilently leaves the method at once, so
// after a refusal neither flag has been raised and nothing is saved. ValidaCamposEssenciais has to
// be set before the base's call, because the checks of the row run while that call posts it.
void TF_ParametrosCobrancaDetalhe::B_GravaClick()
{
    platform::Dataset& d = linha();
    // The two exit checks catch a negative value when the user leaves its edit. This test reads
    // the row instead, so it also covers a save that comes without the edit having been left, and
    // values that got into the row by another way.
    if (d.field(QStringLiteral("DIAS_PROTESTO")).asFloat() < 0 || d.field(QStringLiteral("DIAS_DEVOLUCAO")).asFloat() < 0) {
        platform::Messages::padrao(QStringLiteral("Não são permitidos valores negativos para Dias de Protesto ou Dias de Devolução, Por Favor, Verifique."),
                                   QMessageBox::Warning);
        platform::abortSilently();
    }
    // Both conditions have to hold: the number is blank and no valid account stands behind the
    // header. A row whose account was loaded or accepted passes even if the edit happens to be
    // empty.
    if (EDT_ContaCorrente->text().trimmed().isEmpty() && !ContaValida) {
        platform::Messages::padrao(
            QStringLiteral("Atenção! É obrigatório preencher as informações do cabeçalho para continuar. Por Favor, verifique."),
            QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".::Atenção::."));
        platform::abortSilently();
    }
    avisaVerificaMensagem();
    ValidaCamposEssenciais = true;
    TF_DetailGrid5::B_GravaClick();
}

void TF_ParametrosCobrancaDetalhe::B_SairClick()
{
    // Set before the base's handler for the same reason as in B_GravaClick: what the base does on
    // leaving already sees the flag.
    ValidaCamposEssenciais = true;
    TF_DetailGrid5::B_SairClick();
}

void TF_ParametrosCobrancaDetalhe::B_NovoClick()
{
    // The base goes first because Pr_LimpaCabecalho opens the header only for a row in insert
    // state. Called earlier, it would blank the texts but leave the account number locked as it
    // was for the previous row.
    TF_DetailGrid5::B_NovoClick();
    Pr_LimpaCabecalho(true);
}

void TF_ParametrosCobrancaDetalhe::closeEvent(QCloseEvent* event)
{
    // A grid row still being edited is written before the window goes.
    for (platform::Query* grade : {Q_ContaCarteiraCaucionada, Q_Liquidacao_Carteira}) {
        const auto estado = grade->state();
        if (estado == DatasetState::Edit || estado == DatasetState::Insert) {
            // A refused post arrives as platform::Abort. The window then stays open with the grid
            // row still in edit, so the user can correct it; ignoring the event is what cancels
            // the closing. The return also skips the base's closeEvent and the flag below, so
            // nothing has been half closed.
            try {
                grade->post();
            } catch (const platform::Abort&) {
                event->ignore();
                return;
            }
        }
    }
    TF_DetailGrid5::closeEvent(event);
    avisaVerificaMensagem();
}

// ---------------------------------------------------------------------------------------------
// The account in the header.

QVariant TF_ParametrosCobrancaDetalhe::pesquisa(const QString& sql, int coluna, int operador, int campoPadrao, bool busca)
{
    // One search window for all lookups of this form. coluna counts the SELECT's columns from 1
    // and names the one returned: the title kind is searched with 2 because its code is the second
    // column. The result stays null when nothing is chosen, and callers must treat that as a
    // cancel and leave the row alone.
    QVariant resultado;
    frame::F_PesquisaGlobal5->Open(sql, coluna, resultado, {}, busca ? frame::pgWordSearch : frame::pgSingle, operador, campoPadrao);
    return resultado;
}

void TF_ParametrosCobrancaDetalhe::B_ContaCorrenteClick()
{
    // kSqlContas ends inside its WHERE, so a further AND can be appended. The parentheses around
    // its OR matter for that: without them the added number filter would restrict just the last
    // alternative. Two companies are bound, the one shown in the list and the current one of the
    // session, from whose group the branch accounts come.
    QString sql = QString::fromUtf8(kSqlContas);
    platform::Params p{{QStringLiteral("empresa"), lista_.Empresa()}, {QStringLiteral("empresa_atual"), frame::EmpresaAtual(banco())}};
    // Set when a typed number fits more than one account. The search is then narrowed to that
    // number, so with two accounts 12345 the user sees those two and not the whole list.
    if (FContaDuplicada) {
        sql += QStringLiteral(" AND cc.numero_conta = :numero");
        p.bind(QStringLiteral("numero"), EDT_ContaCorrente->text().trimmed());
    }
    QVariant id;
    // Column 5 of the query is the account's key, shown as "ID". Adding a column before it means
    // changing this number too.
    frame::F_PesquisaGlobal5->Open(sql, p, 5, id, frame::pgWordSearch, 1, 2);
    if (!id.isNull()) {
        FContaDuplicada = false;
        SequencialCC = id.toDouble();
        Pr_CarregaContaCorrente(id);
        B_Novo->setEnabled(true);
    } else {
        // A cancelled search leaves no account: the number becomes a single space, which the later
        // checks trim to an empty text, and no new row can be started until an account is given.
        EDT_ContaCorrente->setText(QStringLiteral(" "));
        LBLDescBanco->clear();
        LBLDescAgencia->clear();
        B_Novo->setEnabled(false);
    }
}

void TF_ParametrosCobrancaDetalhe::EDT_ContaCorrenteExit()
{
    // Looks up a typed account number with three outcomes: no account refuses it, one account
    // loads it, several open the search. It runs when the focus leaves the edit and reports a
    // refusal by throwing, upon which eventFilter brings the focus back.
    const QString numero = EDT_ContaCorrente->text().trimmed();
    if (numero.isEmpty()) {
        ContaValida = false;
        EDT_ContaCorrente->clear();
        B_Novo->setEnabled(false);
        // Without taking the focus: an empty number is allowed here, and the user is on the way to
        // another control. Saving is what insists on an account.
        Pr_LimpaCabecalho(false);
        // Only a new row loses its account. An existing one keeps the key it was saved with,
        // whatever happens to the text in the header.
        if (Inserindo()) linha().field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).clear();
        return;
    }
    // Runs after success and after failure alike and takes key and bank code from the account
    // Q_Conta stands on. After the search for a repeated number that is the account picked there.
    // When Q_Conta holds no row, both values stay as they are.
    const auto depois = [this] {
        if (Q_Conta->active() && !Q_Conta->isEmpty()) {
            SequencialCC = Q_Conta->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
            CodigoBanco = Q_Conta->field(QStringLiteral("CODIGO_BANCO")).asFloat();
        }
    };
    try {
        const int contas = banco().scalar(QStringLiteral(R"(
            SELECT count(*) FROM tulva_fin.conta_corrente cc
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
             WHERE cc.ativa = 'S' AND cc.numero_conta = :numero AND cc.codigo_empresa = :empresa)"),
                                          {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), lista_.Empresa()}})
                               .toInt();
        if (contas >= 2) {
            // An account already saved keeps its account: the number is not looked at again.
            if (DS_MainTable_->state() == DatasetState::Edit) return;
            FContaDuplicada = true;
            ContaValida = false;
            platform::Messages::padrao(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."),
                                       QMessageBox::Critical);
            B_ContaCorrenteClick();
        } else if (contas == 0) {
            ContaValida = false;
            platform::Messages::padrao(
                QStringLiteral("Conta não encontrada ou não pertence a esta empresa, ou não está homologada! Por favor, verifique!"),
                QMessageBox::Critical);
            EDT_ContaCorrente->clear();
            B_Novo->setEnabled(false);
            Pr_LimpaCabecalho(true);
            // This throws into the catch block below, which does the common clean-up and then
            // throws again for eventFilter. The same goes for the other refusal in this chain.
            platform::abortSilently();
        } else {
            const QVariant conta = frame::BuscaValor(banco(), QStringLiteral("TULVA_FIN.CONTA_CORRENTE"),
                                                     QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), numero,
                                                     QStringLiteral("ATIVA = 'S' AND CODIGO_EMPRESA = :empresa"),
                                                     {{QStringLiteral("empresa"), lista_.Empresa()}});
            if (conta.isNull()) {
                ContaValida = false;
                platform::Messages::padrao(QStringLiteral("Conta não encontrada! Por favor, verifique!"), QMessageBox::Critical);
                EDT_ContaCorrente->setFocus();
                platform::abortSilently();
            }
            // The number now means exactly one account. Q_Conta is opened on its key before
            // mostraConta reads the header's texts from it, and the bank's defaults are copied
            // into the columns that are still empty.
            FContaDuplicada = false;
            Q_Conta->close();
            Q_Conta->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), conta);
            Q_Conta->open();
            SequencialCC = conta.toDouble();
            ContaValida = true;
            Pr_PreencheParametrosBanco(SequencialCC);
            mostraConta();
            CodigoBanco = Q_Conta->field(QStringLiteral("CODIGO_BANCO")).asFloat();
            B_Novo->setEnabled(true);
        }
    } catch (...) {
        // Every failure ends here, the refusals above and an error of the database alike: the
        // account counts as invalid, the header is blank and no new row can be started. The
        // exception is replaced by a silent abort, whose job is to stop the caller and not to show
        // anything.
        ContaValida = false;
        Pr_LimpaCabecalho(true);
        B_Novo->setEnabled(false);
        depois();
        platform::abortSilently();
    }
    depois();
    const bool banco1 = CodigoBanco == 1;
    LBL_DiasVencimento->setVisible(banco1);
    cxDiasVencimento->setVisible(banco1);
    if (banco1) cxDiasVencimento->setValue(linha().field(QStringLiteral("DIAS_RECEB_APOS_VENCIMENTO")).asFloat());
}

bool TF_ParametrosCobrancaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The file texts of the homologation open their stored files when clicked.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Guarded because an exception must not travel through Qt's event dispatch. The event
        // isn't consumed: it goes on to the base at the end, as every event does, so the edits
        // keep their normal behaviour.
        if (watched == DBTArquivoRemessaGerado) platform::Guarded([this] { DBTArquivoRemessaGeradoClick(); });
        if (watched == DBTArquivoSync) platform::Guarded([this] { DBTArquivoSyncClick(); });
    }
    if (watched == EDT_ContaCorrente && event->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        // Only the focus moving inside the window leaves the edit.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && isVisible()) {
            platform::Guarded([this] {
                try {
                    EDT_ContaCorrenteExit();
                } catch (const platform::Abort&) {
                    // A refused number holds the user in the edit. The test is needed because a
                    // disabled edit can't take the focus.
                    if (EDT_ContaCorrente->isEnabled()) EDT_ContaCorrente->setFocus();
                }
            });
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// "Convênio": lookups and exit checks.

void TF_ParametrosCobrancaDetalhe::B_EspecieClick()
{
    // The pattern of the code lookups in this window: a cancel changes nothing, the row goes into
    // edit only after a choice was made, and the exit check is called by hand, since setting the
    // field from code doesn't make the user leave the edit. That call is what fetches the
    // description.
    const QVariant v = pesquisa(QStringLiteral(R"(SELECT descricao AS "Descrição", sequencial_especie_titulo AS "Código" FROM tulva_fin.especie_titulo)"),
                                2, 1, 1);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("ESPECIE_COBRANCA")).setValue(v);
    DBEEspecieExit();
}

void TF_ParametrosCobrancaDetalhe::B_ContaContabilClick()
{
    // The search offers only what the exit check would accept: active entries marked for financial
    // use and, with the unified plan, leaf accounts. The alias e is fixed by
    // kSqlContaFolhaDoEmpenho, which refers to e.codigo_empenho of the query around it.
    QString sql = QStringLiteral(R"(
        SELECT DISTINCT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
          FROM tulva_ger.empenho e
         WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1)");
    if (frame::LeConfig(banco(), QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 1)
        sql += QStringLiteral(" AND EXISTS (%1)").arg(QString::fromUtf8(kSqlContaFolhaDoEmpenho));
    const QVariant v = pesquisa(sql, 2, 1, 1);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
    DBEContaContabilExit();
}

void TF_ParametrosCobrancaDetalhe::B_InstrucaoRegistroClick()
{
    const QVariant v = pesquisa(QStringLiteral(R"(
        SELECT descricao AS "Descrição", codigo_instrucao_cobranca AS "Código"
          FROM tulva_fin.instrucao_cobranca WHERE gera_remessa = 1)"),
                                2, 1, 2);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(v);
    DBEInstrucaoRegistroExit();
}

void TF_ParametrosCobrancaDetalhe::DBEEspecieExit()
{
    platform::Field& especie = linha().field(QStringLiteral("ESPECIE_COBRANCA"));
    platform::Field& descricao = linha().field(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));
    if (especie.asString().trimmed().isEmpty()) {
        // Clears only when there is something to clear, so passing through an empty edit with the
        // Tab key doesn't count as a change of the row.
        if (!especie.isNull() || !descricao.isNull()) {
            especie.clear();
            descricao.clear();
        }
        return;
    }
    const QVariant v = frame::BuscaValor(banco(), QStringLiteral("TULVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), especie.value());
    // An unknown kind is not kept: code and description are both cleared, so the row never holds a
    // code with another code's text, and the focus goes back to the edit. The abort stops the
    // caller, which would otherwise go on as if the code were good.
    if (v.isNull()) {
        platform::Messages::padrao(QStringLiteral("Atenção! Essa espécie é invalida. Por Favor, Verifique!"), QMessageBox::Warning);
        especie.clear();
        descricao.clear();
        DBEEspecie->clear();
        DBEEspecie->setFocus();
        platform::abortSilently();
    }
    descricao.setValue(v);
}

void TF_ParametrosCobrancaDetalhe::DBEContaContabilExit()
{
    platform::Field& descricao = linha().field(QStringLiteral("DESCRICAO_EMPENHO"));
    const QVariant codigo = linha().field(QStringLiteral("CODIGO_EMPENHO")).value();
    // No commitment is allowed; only a description left over from an earlier code has to go.
    if (texto(codigo).trimmed().isEmpty()) {
        if (!descricao.isNull()) descricao.clear();
        return;
    }
    // The description is set before the checks, so a refused code shows what it stands for while
    // the message is up. A code that doesn't exist gives a null description.
    descricao.setValue(frame::BuscaValor(banco(), QStringLiteral("TULVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_EMPENHO"), codigo));
    // Never returns, because abortSilently throws. The tests below depend on it: once the one for
    // no rows has passed, row 0 exists and can be read, and each further message is about the
    // first rule broken.
    const auto recusa = [this](const char* mensagem) {
        platform::Messages::padrao(QString::fromUtf8(mensagem), QMessageBox::Warning);
        DBEContaContabil->setFocus();
        platform::abortSilently();
    };
    // Takes the text of the edit and compares it with the code turned into text. Something that is
    // no number, such as "12a", then finds no row and gets a proper message instead of a
    // conversion error from the database. The comparison is literal: "012" doesn't find code 12.
    const platform::Params p{{QStringLiteral("CODIGO_EMPENHO"), DBEContaContabil->text()}};
    if (frame::LeConfig(banco(), QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() != 0) {
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT e.ativo, e.tipo_empenho_financeiro
              FROM tulva_ger.empenho e
             WHERE e.codigo_empenho::text = :CODIGO_EMPENHO
               AND EXISTS (%1))").arg(QString::fromUtf8(kSqlContaFolhaDoEmpenho)),
                                                p);
        // With the unified plan, no row means either an unknown code or one that is not a leaf
        // account; both get the same message. Only then are the two flags of the commitment looked
        // at, active first, financial use second.
        if (r.rowCount() == 0) recusa("Conta Contábil não permitida!");
        if (r.value(0, 0).toInt() == 0) recusa("Conta Contábil Desativada!");
        if (r.value(0, 1).toInt() == 0) recusa("Conta Contábil não ativada para Financeiro!");
    } else {
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT e.ativo, e.tipo_empenho_financeiro FROM tulva_ger.empenho e WHERE e.codigo_empenho::text = :CODIGO_EMPENHO)"),
                                                p);
        // Without the unified plan there is no leaf test, and a missing commitment is reported
        // like a deactivated one.
        if (r.rowCount() == 0 || r.value(0, 0).toInt() == 0) recusa("Empenho Desativado!");
        if (r.value(0, 1).toInt() == 0) recusa("Empenho não ativado para Financeiro!");
    }
}

void TF_ParametrosCobrancaDetalhe::DBEInstrucaoRegistroExit()
{
    platform::Field& codigo = linha().field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    platform::Field& descricao = linha().field(QStringLiteral("DESCRICAO_INSTRUCAO_TITULO"));
    if (codigo.asString().trimmed().isEmpty()) {
        // As for the title kind, an edit that was empty before stays without effect on the row.
        if (!codigo.isNull() || !descricao.isNull()) {
            descricao.clear();
            codigo.clear();
        }
        return;
    }
    const QVariant v = frame::BuscaValor(banco(), QStringLiteral("TULVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), codigo.value());
    if (v.isNull()) {
        codigo.clear();
        descricao.clear();
        platform::Messages::padrao(QStringLiteral("Instrução de Cobrança não encontrada, por favor, Verifique!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    descricao.setValue(v);
}

void TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasProtestoExit()
{
    // A negative number of days is put back to 0 and the focus returned, so the user sees the
    // corrected value. Zero itself is allowed.
    if (CXDBSPE_DiasProtesto->Value() >= 0) return;
    platform::Messages::padrao(QStringLiteral("Valores negativos não são permitidos. Por Favor, Verifique"), QMessageBox::Warning);
    linha().field(QStringLiteral("DIAS_PROTESTO")).setValue(0);
    CXDBSPE_DiasProtesto->setFocus();
    platform::abortSilently();
}

void TF_ParametrosCobrancaDetalhe::CXDBSPE_DiasDevolucaoExit()
{
    // Reads the column and not an edit, because more than one edit leads here. Null means that no
    // days were given and is left as null, not turned into 0.
    platform::Field& dias = linha().field(QStringLiteral("DIAS_DEVOLUCAO"));
    if (dias.isNull() || dias.asFloat() >= 0) return;
    platform::Messages::padrao(QStringLiteral("Valores negativos não são permitidos. Por Favor, Verifique"), QMessageBox::Warning);
    dias.setValue(0);
    CXDBSPE_DiasDevolucao->setFocus();
    platform::abortSilently();
}

// ---------------------------------------------------------------------------------------------
// Tab changes.

void TF_ParametrosCobrancaDetalhe::PGC_MainChange()
{
    // The tabs fetch their data when they are shown, not when the window opens, so each visit sees
    // the current state of the database. On "Boleto" the bank's defaults are filled in first and
    // then the account's next number is read.
    QWidget* aba = PGC_Main->currentWidget();
    if (aba == TBS_Boleto || aba == TBS_Remessa) Pr_PreencheParametrosBanco(SequencialCC);
    if (aba == TBS_Boleto) Pr_AtualizaNumeroBoleto();
    if (aba == TBS_Convenio) {
        DBECodigo->setEnabled(false);
        Colore(DBECodigo, false);
    }
    if (aba == TBS_Homolog) Pr_PreparaAbaHomologacao();
    if (aba == TBS_Retorno) Pr_AbreGradesRetorno();
}

// ---------------------------------------------------------------------------------------------
// Homologation steps 3 and 4: the remittance and return numbers.

void TF_ParametrosCobrancaDetalhe::DBENumeroRemessaExit()
{
    // Outside of editing this does nothing, so walking through the fields of an account that is
    // only being looked at neither queries nor writes.
    if (!Editando()) return;
    platform::Dataset& d = linha();
    const QStringList colunas = {QStringLiteral("SEQUENCIAL_REMESSA"), QStringLiteral("DATA_REMESSA"), QStringLiteral("USUARIO_REMESSA"),
                                 QStringLiteral("NOME_ARQUIVO_REMESSA")};
    const auto limpa = [&] {
        // Key, date, user and file name of the remittance are one unit. They are cleared together
        // whenever the number is empty or not found, so the step can't rest on the data of a
        // remittance entered earlier.
        for (const QString& c : colunas) d.field(c).clear();
    };
    const QString numero = d.field(QStringLiteral("NUMERO_REMESSA")).asString().trimmed();
    if (numero.isEmpty()) {
        limpa();
        return;
    }
    // Only a remittance that carried the account's test titles answers step 3.
    const platform::Result r = banco().exec(SqlRemessaHomologacao(),
                                            {{QStringLiteral("CONTA"), d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()},
                                             {QStringLiteral("EMPRESA"), d.field(QStringLiteral("CODIGO_EMPRESA")).value()},
                                             {QStringLiteral("ESPECIE"), d.field(QStringLiteral("ID_ESPECIE_COBRANCA")).value()},
                                             {QStringLiteral("NUMERO"), numero.toDouble()}});
    if (r.rowCount() == 0) {
        limpa();
        platform::Messages::padrao(QStringLiteral("Remessa não encontrada para a conta informada! Por favor, verifique!"), QMessageBox::Critical);
        DBENumeroRemessa->setFocus();
        platform::abortSilently();
    }
    // The positions follow the SELECT list of SqlRemessaHomologacao: key in 0, date in 2, user in
    // 3, file name in 4. A column added in the middle of that query would shift the values into
    // the wrong fields without any error.
    d.field(QStringLiteral("SEQUENCIAL_REMESSA")).setValue(r.value(0, 0));
    d.field(QStringLiteral("DATA_REMESSA")).setValue(r.value(0, 2));
    d.field(QStringLiteral("USUARIO_REMESSA")).setValue(r.value(0, 3));
    d.field(QStringLiteral("NOME_ARQUIVO_REMESSA")).setValue(r.value(0, 4));
    // The result is saved at once and doesn't wait for the user's own save. The row is then put
    // back into edit, because the test at the top of this method and of its counterpart for the
    // return would otherwise send the next visit away.
    Grava();
    d.edit();
}

void TF_ParametrosCobrancaDetalhe::DBEdit_NumeroRetornoExit()
{
    if (!Editando()) return;
    platform::Dataset& d = linha();
    const QStringList colunas = {QStringLiteral("SEQUENCIAL_RETORNO"), QStringLiteral("DATA_RETORNO"), QStringLiteral("USUARIO_RETORNO"),
                                 QStringLiteral("NOME_ARQUIVO_RETORNO")};
    // Here the user enters the key of the return itself, not a separate number, so the same column
    // is both the input and the first of the four that are cleared.
    const QVariant retorno = d.field(QStringLiteral("SEQUENCIAL_RETORNO")).value();
    if (texto(retorno).trimmed().isEmpty()) {
        // No return chosen: the step's grid shows none either.
        for (const QString& c : colunas) d.field(c).clear();
        reabreProcessaRetorno();
        return;
    }
    // The return must be of the account being homologated, as the message says.
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT sequencial_retorno, data, nome_arquivo
          FROM tulva_fin.retorno
         WHERE sequencial_retorno = :retorno
           AND tulva.so_numero(nome_arquivo) <> ''
           AND sequencial_conta_corrente = :conta)"),
                                            {{QStringLiteral("retorno"), retorno},
                                             {QStringLiteral("conta"), d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()}});
    if (r.rowCount() == 0) {
        for (const QString& c : colunas) d.field(c).clear();
        platform::Messages::padrao(QStringLiteral("Retorno não encontrado para a conta informada! Por favor, verifique!"), QMessageBox::Critical);
        DBEdit_NumeroRetorno->setFocus();
        platform::abortSilently();
    }
    d.field(QStringLiteral("SEQUENCIAL_RETORNO")).setValue(r.value(0, 0));
    d.field(QStringLiteral("DATA_RETORNO")).setValue(r.value(0, 1));
    // A remittance brings its own user from the query. For the return the user recorded is the one
    // at work now, the person who linked it to the homologation.
    d.field(QStringLiteral("USUARIO_RETORNO")).setValue(frame::UsuarioBanco(banco()));
    d.field(QStringLiteral("NOME_ARQUIVO_RETORNO")).setValue(r.value(0, 2));
    Grava();
    d.edit();
    // After the save, so the step's grid is read for the return just stored. The same call in the
    // empty case above empties the grid.
    reabreProcessaRetorno();
}

// ---------------------------------------------------------------------------------------------
// The nosso-número range.

void TF_ParametrosCobrancaDetalhe::DBEInicioFaixaEnter() { FFaixaInicial = DBEInicioFaixa->text(); }

// Hands the decision to SaiInicioFaixa, which gets the text as it was on entering the edit, the
// text now, and the account's own boleto number, null when no account is loaded. The three
// functions passed are its way back to the window: save the row, show a number in the label, read
// the number again. The check itself thus needs no access to the controls.
void TF_ParametrosCobrancaDetalhe::DBEInicioFaixaExit()
{
    const QVariant numeroConta =
        Q_Conta->active() && !Q_Conta->isEmpty() ? Q_Conta->field(QStringLiteral("NUMERO_BOLETO")).value() : QVariant();
    SaiInicioFaixa(linha(), DBEInicioFaixa->text(), FFaixaInicial, numeroConta,
                   {[this] { Grava(); },
                    [this](const QString& n) {
                        lblNumeroBoleto->setText(n);
                        lblNumeroBoleto->repaint();
                    },
                    [this] { Pr_AtualizaNumeroBoleto(); }});
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaNumeroBoleto()
{
    // Off the "Boleto" tab the label isn't visible, and the tab reads the number when it is
    // entered, so the query is spared.
    if (PGC_Main->currentWidget() != TBS_Boleto) return;
    // The number is a column of the bank account and not of this row, so it is read from the
    // database again and not taken from an earlier load. The key comes from the row: a new row
    // without an account finds nothing and the label stays as it is. Q_Conta remains open on this
    // account, which is where DBEInicioFaixaExit then takes the number from.
    Q_Conta->close();
    Q_Conta->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), linha().field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value());
    Q_Conta->open();
    if (Q_Conta->isEmpty()) return;
    const QString numero = Q_Conta->field(QStringLiteral("NUMERO_BOLETO")).asString();
    if (lblNumeroBoleto->text() != numero) {
        lblNumeroBoleto->setText(numero);
        lblNumeroBoleto->repaint();
    }
}

// ---------------------------------------------------------------------------------------------
// Propagation, called by the list window's save.

void TF_ParametrosCobrancaDetalhe::AtualizaTabelas()
{
    // The namespace has to be written out: inside the class the plain name means this method, and
    // the call would not reach the free function. The same holds for the two methods below. The
    // header is locked afterwards, because the account's data has now been carried over and its
    // key must not change any more.
    payments::AtualizaTabelas(banco(), linha(), CodigoBanco, SequencialCC);
    Pr_BloqueiaConta();
}

void TF_ParametrosCobrancaDetalhe::Pr_InsereCarteira(double P_CodigoCarteira, double P_IdEspecieCobranca)
{
    payments::Pr_InsereCarteira(banco(), linha(), P_CodigoCarteira, P_IdEspecieCobranca, CodigoBanco);
}

void TF_ParametrosCobrancaDetalhe::Pr_ValidaParametroCobrancaOrigem() { payments::Pr_ValidaParametroCobrancaOrigem(banco(), linha()); }

// ---------------------------------------------------------------------------------------------
// "Boleto" and "Remessa": lookups, exit checks and dependent groups.

void TF_ParametrosCobrancaDetalhe::B_UFClick()
{
    const QVariant v = pesquisa(QStringLiteral(R"(SELECT uf AS "Código", nome AS "Descrição" FROM tulva_mat.estado)"), 1, 1, 2);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("UF")).setValue(v);
    DBEUFBeneficiarioExit();
}

void TF_ParametrosCobrancaDetalhe::B_CEPClick()
{
    const QVariant v = pesquisa(QString::fromUtf8(kSqlCep), 1, 1, 3);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("CEP")).setValue(v);
    DBECepBeneficiarioExit();
}

void TF_ParametrosCobrancaDetalhe::B_AutoTextoRemessaClick()
{
    const QVariant v = pesquisa(QStringLiteral(R"(
        SELECT id_auto_texto AS "Código", nome AS "Descrição", assunto AS "Assunto"
          FROM tulva.auto_texto ORDER BY id_auto_texto)"),
                                1, 2, 2);
    if (v.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("ID_AUTO_TEXTO")).setValue(v);
    DBEAutoTextoRemessaExit();
}

void TF_ParametrosCobrancaDetalhe::b_VariaveisOBSClick()
{
    // The focus goes to the memo first, so the user returns to the text after the search. The
    // variable is inserted through the memo and not into the column, which means that the limit of
    // 302 characters applies to it as well: near the limit the end of the text is cut off.
    DBMObsBoleto->setFocus();
    const QVariant v = pesquisa(
        QStringLiteral(R"(SELECT campo AS "Campo", significado AS "Significado" FROM tulva_fin.v_variavel_observacao_boleto)"), 1, 1, 1, false);
    if (v.isNull()) return;
    DBMObsBoleto->insertPlainText(v.toString()); // at the caret, over the selection
}

void TF_ParametrosCobrancaDetalhe::acrescentaVariavel(platform::DBEdit* edit, const QString& coluna)
{
    // Common to prefix and extension. Unlike the code lookups, it doesn't put the row in edit: on
    // a row that isn't being edited, the choice is dropped. With "COB" in the edit, the variable
    // chosen is written after the "COB", and the caret then goes to the end, ready for more
    // typing.
    const QVariant v = pesquisa(QString::fromUtf8(kSqlVariaveisArquivo), 1, 1, 1);
    if (v.isNull() || !Editando()) return;
    // After what the edit shows, not at its caret.
    linha().field(coluna).setValue(edit->text() + v.toString());
    if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
    edit->setCursorPosition(edit->text().size());
}

void TF_ParametrosCobrancaDetalhe::btnVariaveisPrefixoClick() { acrescentaVariavel(DBEPrefixoRemessa, QStringLiteral("PREFIXO_REMESSA")); }

void TF_ParametrosCobrancaDetalhe::btnVariaveisExtensaoClick() { acrescentaVariavel(DBEExtensaoRemessa, QStringLiteral("EXTENSAO_REMESSA")); }

void TF_ParametrosCobrancaDetalhe::btnDiretorioClick()
{
    const QString atual = DBEDiretorioRemessa->text();
    // The empty text needs its own test, because a QDir made from an empty path means the
    // program's current directory, which exists. A stored folder that can't be reached from this
    // machine is not passed on either, and the dialog opens at its default place.
    const QString inicio = !atual.isEmpty() && QDir(atual).exists() ? atual : QString();
    const QString pasta = platform::Dialogs::folderName(this, QStringLiteral("Selecione o diretório"), inicio);
    // An empty name means the dialog was cancelled; the row is neither changed nor put in edit.
    if (pasta.isEmpty()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("DIRETORIO_REMESSA_CONTA")).setValue(pasta);
}

void TF_ParametrosCobrancaDetalhe::DBEUFBeneficiarioExit()
{
    const QVariant nome = frame::BuscaValor(banco(), QStringLiteral("TULVA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
                                            linha().field(QStringLiteral("UF")).value());
    platform::Field& descricao = linha().field(QStringLiteral("DESCRICAO_UF"));
    // Written only when it differs, so leaving the field without a change doesn't modify the row.
    // An unknown state isn't refused: its description just becomes empty.
    if (texto(descricao.value()) != texto(nome)) descricao.setValue(nome);
}

void TF_ParametrosCobrancaDetalhe::DBECepBeneficiarioExit()
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlCep) + QStringLiteral(" WHERE c.cep = :cep"),
                                            {{QStringLiteral("cep"), linha().field(QStringLiteral("CEP")).asString()}});
    // A CEP that isn't registered gives a message and the focus back, but no abort and no
    // clearing: the typed value stays in the row for the user to correct.
    if (r.rowCount() > 0) return;
    platform::Messages::padrao(QStringLiteral("Cep inválido ou não cadastrado"), QMessageBox::Critical);
    DBECepBeneficiario->setFocus();
}

void TF_ParametrosCobrancaDetalhe::DBEAutoTextoRemessaExit()
{
    if (DBEAutoTextoRemessa->text().isEmpty()) return;
    const QVariant nome = frame::BuscaValor(banco(), QStringLiteral("TULVA.AUTO_TEXTO"), QStringLiteral("NOME"), QStringLiteral("ID_AUTO_TEXTO"),
                                            linha().field(QStringLiteral("ID_AUTO_TEXTO")).value());
    if (nome.isNull()) {
        platform::Messages::padrao(QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."), QMessageBox::Warning);
        platform::abortSilently();
    }
    linha().field(QStringLiteral("DESCRICAO_AUTO_TEXTO")).setValue(nome);
}

void TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeEndBeneficiarioClick()
{
    // Ticking the box proposes the company's data, unticking it discards the beneficiary's. The
    // discarding is complete: all eight columns are cleared, including what the user typed, and
    // ticking the box again brings back the company's values, not those.
    const bool marcado = DBCHK_ImprimeEndBeneficiario->isChecked();
    Pr_HabilitaGrupo(GBX_Beneficiario, marcado);
    static const char* const kColunas[] = {"NOME_BENEFICIARIO", "ENDERECO", "BAIRRO", "CIDADE", "CEP", "UF", "NUMERO", "DESCRICAO_UF"};
    if (!marcado) {
        if (Editando())
            for (const char* c : kColunas) linha().field(QString::fromLatin1(c)).clear();
        return;
    }
    Q_ParametrosEmpresa->close();
    Q_ParametrosEmpresa->bind(QStringLiteral("CODIGO_EMPRESA"), lista_.Empresa());
    Q_ParametrosEmpresa->open();
    // No row comes back when the company is missing or its state isn't in the table of states, as
    // the query joins the two. In that case, and outside of editing, the group is open but nothing
    // is proposed.
    if (Q_ParametrosEmpresa->isEmpty() || !Editando()) return;
    for (const char* c : kColunas) {
        platform::Field& f = linha().field(QString::fromLatin1(c));
        // The columns of the row and of the query have the same names, with one exception: the
        // beneficiary's name is taken from RAZAO_SOCIAL. The aliases in Q_ParametrosEmpresa are
        // therefore part of this loop; renaming one breaks the copy. Only empty columns are
        // filled.
        const QString origem = QString::fromLatin1(c) == QStringLiteral("NOME_BENEFICIARIO") ? QStringLiteral("RAZAO_SOCIAL") : QString::fromLatin1(c);
        if (f.asString().isEmpty()) f.setValue(Q_ParametrosEmpresa->field(origem).value());
    }
}

void TF_ParametrosCobrancaDetalhe::DBCHK_ImprimeSacadorAvalistaClick()
{
    Pr_HabilitaGrupo(GBX_SacadorAvalista, DBCHK_ImprimeSacadorAvalista->isChecked());
    // Follows the state set by the line before, so the order matters. isEnabled also turns false
    // when a surrounding control is disabled, so both edits end up read-only in that case too.
    DBENomeSacadorAvalista->setReadOnly(!DBENomeSacadorAvalista->isEnabled());
    DBECPFCNPJ->setReadOnly(DBENomeSacadorAvalista->isReadOnly());
}

void TF_ParametrosCobrancaDetalhe::DBCHK_GerarRemessaNFEClick() { Pr_HabilitaGrupo(GBX_Remessa, DBCHK_GerarRemessaNFE->isChecked()); }

// Variables can be put into the prefix only while the system's own pattern is ignored. Called on
// each change of the box and once on opening, since the value already in the row has to show its
// effect from the start.
void TF_ParametrosCobrancaDetalhe::ckbIgnorarPadroesPrefixoClick() { btnVariaveisPrefixo->setEnabled(ckbIgnorarPadroesPrefixo->isChecked()); }

void TF_ParametrosCobrancaDetalhe::ckbIgnorarPadroesExtensaoClick() { btnVariaveisExtensao->setEnabled(ckbIgnorarPadroesExtensao->isChecked()); }

void TF_ParametrosCobrancaDetalhe::PGC_BoletoChange()
{
    // Closing the form of a homologated account goes over edits, buttons, boxes and combos but not
    // over memos. The observation is therefore opened or closed here, when its tab comes into
    // view.
    if (PGC_Boleto->currentWidget() == TBS_Observacoes)
        DBMObsBoleto->setEnabled(linha().field(QStringLiteral("HOMOLOGADA")).asInteger() == 0);
}

} // namespace tulva::payments
