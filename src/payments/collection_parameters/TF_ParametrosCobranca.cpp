// The collection parameters window: a company's collection accounts and its locked general parameters.
#include "payments/collection_parameters/TF_ParametrosCobranca.h"

#include "frame/Biblioteca.h"
#include "frame/ImpressaoGrade.h"
#include "frame/MostraFormulario.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "payments/collection_parameters/ParametrosCobranca.h"
#include "payments/collection_parameters/TF_Login_ParametrosCobranca.h"
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace tulva::payments {

QPointer<TF_ParametrosCobranca> F_ParametrosCobranca;

namespace {

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Shows a message with the warning icon and OK, untitled.
void avisa(const QString& mensagem) { platform::Messages::padrao(mensagem, QMessageBox::Warning); }
void erro(const QString& mensagem) { platform::Messages::padrao(mensagem, QMessageBox::Critical); }

// Shows the page of that name of the detail window's page control, and focuses the edit of that
// name when it can take the focus.
void MostraNoDetalhe(QWidget& janela, const QString& controle, const QString& aba, const QString& campo = {})
{
    if (auto* pgc = janela.findChild<QTabWidget*>(controle))
        if (auto* pagina = janela.findChild<QWidget*>(aba)) pgc->setCurrentWidget(pagina);
    if (campo.isEmpty()) return;
    if (auto* w = janela.findChild<QWidget*>(campo); w && w->isEnabled() && w->isVisible()) w->setFocus();
}

const QString kSemParametros = QStringLiteral(
    "Atenção! Não existem parâmetros cadastrados para essa empresa. Para prosseguir, é necessário cadastrar os "
    "parâmetros financeiros primeiro. Por Favor, Verifique!");

} // namespace

TF_ParametrosCobranca::TF_ParametrosCobranca(QWidget* parent) : TF_EntryGrid5(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_ParametrosCobranca"));
    setWindowTitle(QStringLiteral("Parâmetros de Cobrança"));
    F_ParametrosCobranca = this;
    platform::FormBuilder ui(this, DS_MainTable ? MainTable->database() : nullptr);

    // The company, above both tabs.
    Q_Empresa = ui.query(QStringLiteral("Q_Empresa"), SqlEmpresasPermitidas(), MainTable->database());
    DS_Empresa = ui.source(QStringLiteral("DS_Empresa"), Q_Empresa);
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area empresa = corpo.nested(Arrange::Row);
    DBLKEmpresa = empresa.make<platform::DBLookupComboBox>(QStringLiteral("DBLKEmpresa"), QStringLiteral("Empresa"));
    DBLKEmpresa->keyField = QStringLiteral("CODIGO_EMPRESA");
    DBLKEmpresa->listField = QStringLiteral("RAZAO_SOCIAL");
    DBLKEmpresa->setListSource(DS_Empresa);
    DBLKEmpresa->setMinimumWidth(360);
    empresa.stretch();

    PGC_Main = corpo.tabs(QStringLiteral("PGC_Main"), grow());
    platform::Area contas = corpo.page(PGC_Main, QStringLiteral("TBS_ContasCobranca"), QStringLiteral("Contas de Cobrança"),
                                       Arrange::Column);
    TBS_ContasCobranca = contas.widget();
    CXG_ContasDeCobranca = Grid;
    Grid->setObjectName(QStringLiteral("CXG_ContasDeCobranca"));
    contas.add(Grid, {}, grow());
    Grid->setReadOnly(true);
    Grid->setColumns({
        {QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
        {QStringLiteral("NOME_BANCO"), QStringLiteral("Nome")},
        {QStringLiteral("AGENCIA"), QStringLiteral("Agência")},
        {QStringLiteral("CONTA"), QStringLiteral("Conta")},
        {QStringLiteral("TIPO"), QStringLiteral("Tipo")},
        {QStringLiteral("CODIGO_CONVENIO"), QStringLiteral("Código")},
        {QStringLiteral("CONVENIO"), QStringLiteral("Descrição")},
        {QStringLiteral("TIPO"), QStringLiteral("Tipo")},
        {QStringLiteral("IS_HOMOLOGADA"), QStringLiteral("Homologada")},
        {QStringLiteral("USUARIO_HOMOLOG"), QStringLiteral("Usuário")},
        {QStringLiteral("DATA_HOMOLOG"), QStringLiteral("Data")},
        {QStringLiteral("PADRAO_CNAB"), QStringLiteral("Padrão CNAB"), 0, Qt::AlignCenter},
        {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, 0, {}, false, false},
    });
    Grid->setBands({
        {QStringLiteral("Conta Corrente"), 5},
        {QStringLiteral("Convênio/Espécie Cobrança"), 3},
        {QStringLiteral("Homologação"), 4},
    });
    Grid->setFitColumnsToWidth(true);
    ui.on(Grid, &QAbstractItemView::clicked, [this] { CXG_ContasDeCobrancaDBBandedTableView1CellClick(); });
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });

    // The accounts of the company in the box.
    MainTable->setSql(SqlListaParametrosCobranca());
    ConfiguraAtualizacaoParametros(*UPD_MainTable);
    MainTable->beforeOpen = [this](platform::Dataset&) { MainTable->bind(QStringLiteral("CODIGO_EMPRESA"), Empresa()); };
    MainTable->afterInsert = [this](platform::Dataset&) { MainTableAfterInsert(); };
    MainTable->beforePost = [this](platform::Dataset&) { MainTableBeforePost(); };
    MainTable->afterScroll = [this](platform::Dataset&) { AtualizaExclusao(); };
    ui.on(DBLKEmpresa, &QComboBox::activated, [this] { DS_EmpresaDataChange(); });

    montaParametrosGerais();
    PGC_Main->setCurrentIndex(0);
    PGC_RemRetHomolog->setCurrentIndex(0);
    ui.on(PGC_Main, &QTabWidget::currentChanged, [this](int) {
        const int anterior = std::exchange(paginaAtual_, PGC_Main->currentIndex());
        PGC_MainChanging(anterior);
    });
}

TF_ParametrosCobranca::~TF_ParametrosCobranca()
{
    MainTable->beforeOpen = nullptr;
    MainTable->afterInsert = nullptr;
    MainTable->beforePost = nullptr;
    MainTable->afterScroll = nullptr;
    Q_ParametrosGerais->afterOpen = nullptr;
}

platform::Connection& TF_ParametrosCobranca::banco() const { return MainTable->database()->connection(); }

void TF_ParametrosCobranca::RelocalizaLinha(double chave)
{
    if (MainTable->editing())
        MainTable->cancel();
    MainTable->cancelUpdates();
    MainTable->close();
    MainTable->open();
    MainTable->locate(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA"), chave);
}

QVariant TF_ParametrosCobranca::Empresa() const { return DBLKEmpresa->keyValue(); }

void TF_ParametrosCobranca::montaParametrosGerais()
{
    using platform::Arrange, platform::at, platform::grow;
    platform::FormBuilder ui(this, MainTable->database());
    Q_ParametrosGerais = ui.query(QStringLiteral("Q_ParametrosGerais"), SqlParametrosGerais(), MainTable->database());
    Q_ParametrosGerais->setCachedUpdates(true);
    // No statements: posting the row only keeps its values until the lock stores them.
    auto* atualizacao = new platform::UpdateSql(this);
    atualizacao->setObjectName(QStringLiteral("UPD_ParametrosGerais"));
    Q_ParametrosGerais->setUpdateObject(atualizacao);
    Q_ParametrosGerais->beforeOpen = [this](platform::Dataset&) {
        Q_ParametrosGerais->bind(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    };
    Q_ParametrosGerais->afterOpen = [this](platform::Dataset&) { Q_ParametrosGeraisAfterOpen(); };
    DS_ParametrosGerais = ui.source(QStringLiteral("DS_ParametrosGerais"), Q_ParametrosGerais);
    platform::DataSource* ds = DS_ParametrosGerais;

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area geral = corpo.page(PGC_Main, QStringLiteral("TBS_ParametrosGerais"), QStringLiteral("Parâmetros Gerais"),
                                      Arrange::Column);
    TBS_ParametrosGerais = geral.widget();

    // A code edit, its lookup button and its description, on one row of a grid area.
    auto linha = [&](platform::Area& a, int row, const char* edit, const char* field, const char* caption,
                     const char* botao, const char* descricao, const char* campoDescricao, platform::DBEdit*& e,
                     QPushButton** b, platform::DBEdit** d) {
        e = a.edit(QString::fromLatin1(edit), {ds, QString::fromLatin1(field)}, QString::fromUtf8(caption), at(row, 1));
        e->setMaximumWidth(110);
        if (b) {
            *b = a.button(QString::fromLatin1(botao), QStringLiteral("..."), at(row, 2));
            (*b)->setMaximumWidth(28);
        }
        if (d) {
            *d = a.edit(QString::fromLatin1(descricao), {ds, QString::fromLatin1(campoDescricao)}, {}, at(row, 3));
            (*d)->setReadOnly(true);
            (*d)->setFocusPolicy(Qt::NoFocus);
        }
    };

    platform::Area grupoGBX_ImpressaoBoleto = geral.group(QStringLiteral("GBX_ImpressaoBoleto"), QStringLiteral("Impressão Boleto"), Arrange::Grid);
    GBX_ImpressaoBoleto = grupoGBX_ImpressaoBoleto.as<QGroupBox>();
    {
        platform::Area& g = grupoGBX_ImpressaoBoleto;
        DBCHKComprovanteEntrega = g.checkBox(QStringLiteral("DBCHKComprovanteEntrega"), {ds, QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")},
                                             QStringLiteral("Comprovante de Entrega"), at(0, 1));
        DBCHKEnviarBoletoEmail = g.checkBox(QStringLiteral("DBCHKEnviarBoletoEmail"), {ds, QStringLiteral("ENVIAR_EMAIL_BOLETO")},
                                            QStringLiteral("Enviar Boleto por E-Mail"), at(0, 3));
        platform::DBEdit* d = nullptr;
        linha(g, 1, "DBEAutoTexto", "ID_AUTO_TEXTO", "Auto Texto", "B_AutoTexto", "DBTAutoTexto", "DESCRICAO_AUTOTEXTO",
              DBEAutoTexto, &B_AutoTexto, &d);
        g.stretchColumn(3);
    }
    for (platform::DBCheckBox* c : {DBCHKComprovanteEntrega, DBCHKEnviarBoletoEmail}) {
        c->valueChecked = QStringLiteral("1");
        c->valueUnchecked = QStringLiteral("0");
    }

    PGC_RemRetHomolog = geral.tabs(QStringLiteral("PGC_RemRetHomolog"), grow());
    platform::Area remret = geral.page(PGC_RemRetHomolog, QStringLiteral("TBS_RemRet"), QStringLiteral("Arquivos Remessa/Retorno"),
                                       Arrange::Column);
    TBS_RemRet = remret.widget();
    platform::Area grupoGBX_RemessaRetorno = remret.group(QStringLiteral("GBX_RemessaRetorno"), QStringLiteral("Arquivos Remessa/Retorno"), Arrange::Grid);
    GBX_RemessaRetorno = grupoGBX_RemessaRetorno.as<QGroupBox>();
    {
        platform::Area& g = grupoGBX_RemessaRetorno;
        platform::DBEdit* d = nullptr;
        linha(g, 0, "DBEBancoPadrao", "BANCO_PADRAO", "Banco Padrão", "B_BancoPadrao", "DBTBancoPadrao", "DESCRICAO_BANCO",
              DBEBancoPadrao, &B_BancoPadrao, &d);
        linha(g, 1, "DBEHistorico", "CODIGO_HISTORICO", "Histórico", "B_Historico", "DBTHistorico", "DESCRICAO_HISTORICO",
              DBEHistorico, &B_Historico, &d);
        linha(g, 2, "DBEContaCorrente", "NUMERO_CONTA", "Conta Corrente", "B_ContaCorrente", "DBTContaCorrente",
              "DESCRICAO_CONTA_CORRENTE", DBEContaCorrente, &B_ContaCorrente, &d);
        linha(g, 3, "DBETipoBaixa", "CODIGO_TIPO_BAIXA", "Tipo Baixa", "B_TipoBaixa", "DBTTipoBaixa", "DESCRICAO_TIPO_BAIXA",
              DBETipoBaixa, &B_TipoBaixa, &d);
        DBEDiretorioRemessa = g.edit(QStringLiteral("DBEDiretorioRemessa"), {ds, QStringLiteral("DIRETORIO_REMESSA")},
                                     QStringLiteral("Direitório Remessa"), at(4, 1, 1, 3));
        DBEDiretorioRetorno = g.edit(QStringLiteral("DBEDiretorioRetorno"), {ds, QStringLiteral("DIRETORIO_RETORNO")},
                                     QStringLiteral("Diretório Retorno"), at(5, 1, 1, 3));
        DBRDG_Desconto = g.radioGroup(QStringLiteral("DBRDG_Desconto"), {ds, QStringLiteral("TIPO_DESCONTO_COBRANCA")},
                                      QStringLiteral("Forma de Desconto"), {}, at(6, 0, 1, 2));
        DBRDG_Desconto->setItems({QStringLiteral("Não Liquidar o Título"), QStringLiteral("Liquidação - Desconto 1"),
                                  QStringLiteral("Liquidação - Instrução de Abatimento"), QStringLiteral("Liquidação Parcial")},
                                 {QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("P")});
        DBRDG_Acrescimo = g.radioGroup(QStringLiteral("DBRDG_Acrescimo"), {ds, QStringLiteral("TIPO_ACRESCIMO_COBRANCA")},
                                       QStringLiteral("Forma de Acrescimo"), {}, at(6, 2, 1, 2));
        DBRDG_Acrescimo->setItems({QStringLiteral("Não Liquidar o Título"),
                                   QStringLiteral("Liquidar o Título Somente em Casos de Recebimento em Atraso"),
                                   QStringLiteral("Liquidação Acresimo 1")},
                                  {QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("A")});
        linha(g, 7, "DBEInstrucaoAbatimento", "INSTRUCAO_ABATIMENTO_COBRANCA", "", "B_InstrucaoAbatimento",
              "DBTInstrucaoAbatimento", "DESCRICAO_ABATIMENTO_COBRANCA", DBEInstrucaoAbatimento, &B_InstrucaoAbatimento,
              &DBTInstrucaoAbatimento);
        g.stretchColumn(3);
    }
    remret.stretch();

    platform::Area homolog = geral.page(PGC_RemRetHomolog, QStringLiteral("TBS_TestesHomolog"), QStringLiteral("Testes Homologação"),
                                        Arrange::Column);
    TBS_TestesHomolog = homolog.widget();
    platform::Area grupoGBX_TitulosHomolog = homolog.group(QStringLiteral("GBX_TitulosHomolog"), QStringLiteral("Títulos a Receber"), Arrange::Grid);
    GBX_TitulosHomolog = grupoGBX_TitulosHomolog.as<QGroupBox>();
    {
        platform::Area& g = grupoGBX_TitulosHomolog;
        platform::DBEdit* d = nullptr;
        linha(g, 0, "DBEPrefixoHomolog", "N_PREFIXO_HOMOLOG", "Prefixo Número", "", "", "", DBEPrefixoHomolog, nullptr, nullptr);
        linha(g, 1, "DBEClienteHomolog", "CODIGO_CLIENTE_HOMOLOG", "Cliente", "B_ClienteHomolog", "DBTClientHomolog",
              "DESC_CLIENTE_HOMOLOG", DBEClienteHomolog, &B_ClienteHomolog, &d);
        linha(g, 2, "DBEAgenteHomolog", "CODIGO_AGENTE_HOMOLOG", "Agente", "B_AgenteHomolog", "DBTAgenteHomolog",
              "DESC_AGENTE_HOMOLOG", DBEAgenteHomolog, &B_AgenteHomolog, &d);
        linha(g, 3, "DBEMoedaHomolog", "CODIGO_MOEDA_HOMOLOG", "Moeda", "B_MoedaHomolog", "DBTMoedaHomolog",
              "DESC_MOEDA_HOMOLOG", DBEMoedaHomolog, &B_MoedaHomolog, &d);
        linha(g, 4, "DBECContabilHomolog", "CONTA_CONTABIL_HOMOLOG", "Conta Contábil", "B_CContabilHomolog",
              "DBTCContabilHomolog", "DESC_CONTABIL_HOMOLOG", DBECContabilHomolog, &B_CContabilHomolog, &d);
        linha(g, 5, "DBEQtTitulosHomolog", "QT_TITULOS_HOMOLOG", "Quantidade de Títulos", "", "", "", DBEQtTitulosHomolog,
              nullptr, nullptr);
        g.stretchColumn(3);
    }
    homolog.stretch();

    platform::Area rodape = geral.panel(QStringLiteral("PNL_PGeraisBOT"), Arrange::Row);
    rodape.stretch();
    B_Bloqueio = rodape.button(QStringLiteral("B_Bloqueio"), QStringLiteral("Bloquear"));
    IML_Buttons = {style()->standardIcon(QStyle::SP_DialogSaveButton), style()->standardIcon(QStyle::SP_DialogResetButton)};

    // Lookups: the chosen value goes into the field and the edit's exit step runs.
    using frame::pgWordSearch;
    lookup(B_BancoPadrao, QStringLiteral("SELECT codigo_banco AS \"Código\", nome AS \"Nome\" FROM tulva_fin.banco"), 1, {}, 1, 1,
           DBEBancoPadrao, false);
    lookup(B_Historico,
           QStringLiteral("SELECT codigo_historico AS \"Código\", descricao AS \"Descrição\" FROM tulva_fin.historico_bancario"),
           1, {}, 1, 1, DBEHistorico, false);
    lookup(B_ContaCorrente,
           QStringLiteral("SELECT c.nome AS \"Nome\", c.numero_conta AS \"Número\", b.nome AS \"Banco\" "
                          "FROM tulva_fin.conta_corrente c JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
                          "JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco"),
           2, {}, 1, 1, DBEContaCorrente, false);
    lookup(B_TipoBaixa, QStringLiteral("SELECT codigo_tipo_baixa AS \"Código\", descricao AS \"  Descricao\" FROM tulva_fin.tipo_baixa"),
           1, {}, 1, 1, DBETipoBaixa, false);
    lookup(B_AutoTexto,
           QStringLiteral("SELECT id_auto_texto AS \"Código\", nome AS \"Descrição\", assunto AS \"Assunto\" FROM tulva.auto_texto "
                          "ORDER BY id_auto_texto"),
           1, {}, 2, 2, DBEAutoTexto, false);
    lookup(B_InstrucaoAbatimento,
           QStringLiteral("SELECT codigo_instrucao_cobranca AS \"Código\", descricao AS \"  Descrição\" FROM tulva_fin.instrucao_cobranca "
                          "WHERE campo_modificacao = 'A' AND tipo_complemento = 'N'"),
           1, {}, 1, 1, DBEInstrucaoAbatimento, false);
    lookup(B_ClienteHomolog,
           QStringLiteral("SELECT razao_social AS \"Razão Social\", codigo_cliente AS \"Código\", cgc AS \"CGC\" FROM tulva_fin.cliente"),
           2, {}, 1, 1, DBEClienteHomolog, true);
    lookup(B_AgenteHomolog,
           QStringLiteral("SELECT r.razao_social AS \"Razão Social\", r.codigo_representante AS \"Código\" FROM tulva_fin.representante r "
                          "WHERE EXISTS (SELECT 1 FROM tulva_ven.v_entidade e WHERE e.id_entidade = r.id_entidade)"),
           2, {}, 1, 1, DBEAgenteHomolog, true);
    lookup(B_MoedaHomolog, QStringLiteral("SELECT codigo_indice AS \"Código\", descricao AS \"Moeda\" FROM tulva_fin.indice"), 1, {}, 1,
           2, DBEMoedaHomolog, true);
    ui.on(B_CContabilHomolog, [this] {
        // The company is bound, never written into the statement.
        const QString sql = QStringLiteral(
            "SELECT c.codigo_conta_contabil AS \"Código\", c.descricao AS \"Descrição\" FROM tulva_fis.conta_contabil c "
            "WHERE c.ativa = 1 AND tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 "
            "AND (c.codigo_empresa = :empresa OR c.codigo_empresa IN "
            "(SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))");
        QVariant valor;
        frame::F_PesquisaGlobal5->Open(sql, {{QStringLiteral("empresa"), Empresa()}}, 1, valor, {}, pgWordSearch, 1, 2);
        if (valor.isNull()) return;
        Q_ParametrosGerais->edit();
        Q_ParametrosGerais->field(QStringLiteral("CONTA_CONTABIL_HOMOLOG")).setValue(valor.toDouble());
        DBECContabilHomolog->runExit();
    });

    // Leaving the edits.
    DBEBancoPadrao->onExit = [this](QWidget&) {
        saidaDescricao(DBEBancoPadrao, QStringLiteral("DESCRICAO_BANCO"), QStringLiteral("TULVA_FIN.BANCO"), QStringLiteral("NOME"),
                       QStringLiteral("CODIGO_BANCO"));
    };
    DBEHistorico->onExit = [this](QWidget&) {
        saidaDescricao(DBEHistorico, QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("TULVA_FIN.HISTORICO_BANCARIO"),
                       QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_HISTORICO"));
    };
    DBEContaCorrente->onExit = [this](QWidget&) {
        saidaDescricao(DBEContaCorrente, QStringLiteral("DESCRICAO_CONTA_CORRENTE"), QStringLiteral("TULVA_FIN.CONTA_CORRENTE"),
                       QStringLiteral("NOME"), QStringLiteral("NUMERO_CONTA"));
    };
    DBETipoBaixa->onExit = [this](QWidget&) {
        saidaDescricao(DBETipoBaixa, QStringLiteral("DESCRICAO_TIPO_BAIXA"), QStringLiteral("TULVA_FIN.TIPO_BAIXA"),
                       QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_TIPO_BAIXA"));
    };
    DBEInstrucaoAbatimento->onExit = [this](QWidget&) {
        saidaDescricao(DBEInstrucaoAbatimento, QStringLiteral("DESCRICAO_ABATIMENTO_COBRANCA"),
                       QStringLiteral("TULVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("CAMPO_MODIFICACAO = 'A'"));
    };
    DBEAutoTexto->onExit = [this](QWidget&) { DBEAutoTextoExit(); };
    DBEClienteHomolog->onExit = [this](QWidget&) {
        saidaHomologacao(DBEClienteHomolog, QStringLiteral("DESC_CLIENTE_HOMOLOG"), QStringLiteral("TULVA_FIN.CLIENTE"),
                         QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"),
                         QStringLiteral("Cliente não encontrado ou não existe. Por Favor, Verifique."));
    };
    DBEAgenteHomolog->onExit = [this](QWidget&) {
        saidaHomologacao(DBEAgenteHomolog, QStringLiteral("DESC_AGENTE_HOMOLOG"), QStringLiteral("TULVA_FIN.REPRESENTANTE"),
                         QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_REPRESENTANTE"),
                         QStringLiteral("Agente não encontrado ou não existe. Por Favor, Verifique."));
    };
    DBEMoedaHomolog->onExit = [this](QWidget&) {
        saidaHomologacao(DBEMoedaHomolog, QStringLiteral("DESC_MOEDA_HOMOLOG"), QStringLiteral("TULVA_FIN.INDICE"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"),
                         QStringLiteral("Moeda não encontrada ou não existe. Por Favor, Verifique."));
    };
    DBECContabilHomolog->onExit = [this](QWidget&) {
        saidaHomologacao(DBECContabilHomolog, QStringLiteral("DESC_CONTABIL_HOMOLOG"), QStringLiteral("TULVA_FIS.CONTA_CONTABIL"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CONTA_CONTABIL"),
                         QStringLiteral("Conta Contábil não encontrada ou não existe. Por Favor, Verifique."));
    };
    DBEPrefixoHomolog->onExit = [this](QWidget&) {
        GravaParametroHomologacao(banco(), Empresa(), QStringLiteral("N_PREFIXO_HOMOLOG"), DBEPrefixoHomolog->field()->asString());
    };
    DBEQtTitulosHomolog->onExit = [this](QWidget&) {
        GravaParametroHomologacao(banco(), Empresa(), QStringLiteral("QT_TITULOS_HOMOLOG"), DBEQtTitulosHomolog->field()->asString());
    };
    ui.on(DBRDG_Desconto, &QGroupBox::clicked, [this] { DBRDG_DescontoClick(); });
    for (QRadioButton* r : DBRDG_Desconto->findChildren<QRadioButton*>())
        ui.on(r, &QRadioButton::clicked, [this] { DBRDG_DescontoClick(); });
    ui.on(B_Bloqueio, [this] { B_BloqueioClick(); });
}

void TF_ParametrosCobranca::lookup(QPushButton* botao, const QString& sql, int coluna, const QString& ordem, int operador,
                                   int campoPadrao, platform::DBEdit* edit, bool comoNumero, const platform::Params& parametros)
{
    platform::FormBuilder(this).on(botao, [=, this] {
        QVariant valor;
        frame::F_PesquisaGlobal5->Open(sql, parametros, coluna, valor, ordem, frame::pgWordSearch, operador, campoPadrao);
        if (valor.isNull()) return;
        Q_ParametrosGerais->edit();
        edit->field()->setValue(comoNumero ? QVariant(valor.toDouble()) : valor);
        edit->runExit();
    });
}

// ---------------------------------------------------------------------------------------------
// Opening and the company

void TF_ParametrosCobranca::FormShow()
{
    Q_Empresa->close();
    Q_Empresa->open();
    const QVariant atual = frame::EmpresaAtual(banco());
    const int i = DBLKEmpresa->findData(atual.isNull() ? QVariant() : QVariant(atual.toDouble()));
    DBLKEmpresa->setCurrentIndex(i >= 0 ? i : DBLKEmpresa->findData(atual));
    if (DBLKEmpresa->currentIndex() < 0 && DBLKEmpresa->count() > 0) {
        // The data of a match by text (the key's type may differ).
        for (int k = 0; k < DBLKEmpresa->count(); ++k)
            if (texto(DBLKEmpresa->itemData(k)) == texto(atual)) DBLKEmpresa->setCurrentIndex(k);
    }
    MainTable->close();
    TF_EntryGrid5::FormShow();
    abreParametrosGerais();
    VerificaMensagemGerarObservacaoPadraoVariaveis = true;
}

void TF_ParametrosCobranca::showEvent(QShowEvent* event)
{
    TF_EntryGrid5::showEvent(event);
    B_Exclui->setEnabled(false);
}

void TF_ParametrosCobranca::changeEvent(QEvent* event)
{
    TF_EntryGrid5::changeEvent(event);
    // Every activation maximises the window; delete waits for a row without homologation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (!isMaximized()) showMaximized();
        B_Exclui->setEnabled(false);
    }
}

void TF_ParametrosCobranca::DS_EmpresaDataChange()
{
    MainTable->close();
    MainTable->open();
    abreParametrosGerais();
}

void TF_ParametrosCobranca::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* nome : {"PERCENTUAL_MORA_DIARIA", "MULTA"})
        if (platform::Field* f = MainTable->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("##,###,##0.00");
}

void TF_ParametrosCobranca::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    if (detalhe_) detalhe_->Pr_AtualizaNumeroBoleto();
}

// ---------------------------------------------------------------------------------------------
// Account rows

template <typename F> void TF_ParametrosCobranca::comDetalhe(F&& corpo)
{
    detalhe_ = std::make_unique<TF_ParametrosCobrancaDetalhe>(*this);
    struct Libera {
        std::unique_ptr<TF_ParametrosCobrancaDetalhe>& d;
        ~Libera() { d.reset(); }
    } libera{detalhe_};
    corpo(*detalhe_);
}

void TF_ParametrosCobranca::B_NovoClick()
{
    comDetalhe([this](TF_ParametrosCobrancaDetalhe& d) {
        d.NovoRegistro(*MainTable);
        B_LocalizaClick();
    });
}

void TF_ParametrosCobranca::B_AlteraClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) {
        platform::Messages::padrao(QStringLiteral("Selecione a Contas de Cobrança!."), QMessageBox::Warning, QMessageBox::Ok,
                                   QStringLiteral(".:: ATENÇÃO ::."));
        Grid->setFocus();
        return;
    }
    comDetalhe([this](TF_ParametrosCobrancaDetalhe& d) {
        if (!ContaSemHomologacao(banco(), MainTable->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()))
            d.B_Sair->setEnabled(true);
        d.AlteraRegistro(*MainTable);
        B_LocalizaClick();
    });
}

void TF_ParametrosCobranca::AtualizaExclusao()
{
    // Delete follows the current row, however it was reached (a click, the keys, a search): an
    // account with a homologation record is never offered for deletion.
    const bool linha = MainTable->active() && !MainTable->isEmpty() && MainTable->state() == platform::DatasetState::Browse;
    B_Exclui->setEnabled(!NO_Delete && linha
                         && ContaSemHomologacao(banco(), MainTable->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()));
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

void TF_ParametrosCobranca::CXG_ContasDeCobrancaDBBandedTableView1CellClick() { AtualizaExclusao(); }

void TF_ParametrosCobranca::B_ExcluiClick()
{
    AtualizaExclusao();
    if (!B_Exclui->isEnabled()) return;
    comDetalhe([this](TF_ParametrosCobrancaDetalhe& d) { d.ExcluiRegistro(*MainTable, true); });
    B_LocalizaClick();
}

void TF_ParametrosCobranca::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    const QVariant chave = MainTable->active() && !MainTable->isEmpty()
                               ? MainTable->field(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA")).value()
                               : QVariant();
    MainTable->close();
    MainTable->open();
    if (MainTable->recordCount() > 1 && !chave.isNull()) MainTable->locate(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA"), chave);
    AtualizaExclusao();
}

void TF_ParametrosCobranca::B_PrintClick()
{
    TF_EntryGrid5::B_PrintClick();
    frame::VisualizaGrade(*CXG_ContasDeCobranca, windowTitle(), frame::PapelGrade{{215.9, 279.4}, 12.7});
}

void TF_ParametrosCobranca::MainTableAfterInsert()
{
    PreencheNovoParametro(banco(), *MainTable);
    if (!detalhe_) return;
    for (const char* nome : {"PGC_Main", "PGC_Homolog", "PGC_Boleto"})
        if (auto* t = detalhe_->findChild<QTabWidget*>(QString::fromLatin1(nome))) t->setCurrentIndex(0);
}

void TF_ParametrosCobranca::recusa(const frame::Recusa& r) { frame::MostraRecusa(detalhe_.get(), r); }

void TF_ParametrosCobranca::MainTableBeforePost()
{
    platform::Dataset& linha = *MainTable;
    const double sequencialCC = detalhe_ ? detalhe_->SequencialCC
                                         : linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    if (auto r = VerificaGravacao(linha, detalhe_ && detalhe_->SituacaoHomolocacao, sequencialCC)) recusa(*r);
    linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(sequencialCC);
    linha.field(QStringLiteral("CODIGO_EMPRESA")).setValue(Empresa());

    if (detalhe_) {
        // The credit account's edit belongs to the return settings; a window without it keeps the
        // row's credit account unless one was chosen.
        auto* credito = detalhe_->findChild<QLineEdit*>(QStringLiteral("DBEContaCreditoRetorno"));
        if (credito && credito->text().isEmpty()) linha.field(QStringLiteral("SEQ_CONTA_CREDITO")).clear();
        if (detalhe_->SequencialContaCredito != 0)
            linha.field(QStringLiteral("SEQ_CONTA_CREDITO")).setValue(detalhe_->SequencialContaCredito);
    }

    if (linha.field(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).asString() == QStringLiteral("1")
        && VerificaMensagemGerarObservacaoPadraoVariaveis
        && ObservacaoTemVariaveis(banco(), linha.field(QStringLiteral("OBSERVACAO_BOLETO")).asString().trimmed())) {
        if (platform::Messages::padrao(PerguntaObservacaoVariaveis(), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            VerificaMensagemGerarObservacaoPadraoVariaveis = false;
        } else {
            if (detalhe_) {
                MostraNoDetalhe(*detalhe_, QStringLiteral("PGC_Main"), QStringLiteral("TBS_Boleto"));
                MostraNoDetalhe(*detalhe_, QStringLiteral("PGC_Boleto"), QStringLiteral("TBS_Observacoes"),
                                QStringLiteral("DBMObsBoleto"));
            }
            platform::abortSilently();
        }
    }

    if (detalhe_ && detalhe_->ValidaCamposEssenciais && ValidaCamposEssenciais(linha)) {
        detalhe_->ValidaCamposEssenciais = false;
        if (platform::Messages::padrao(QStringLiteral("Alguns campos considerados como essenciais não foram preenchidos.\n"
                                                      "Deseja gravar mesmo assim?"),
                                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            platform::abortSilently();
    }

    if (!detalhe_) return;
    if (linha.state() == platform::DatasetState::Insert)
        detalhe_->AtualizaTabelas();
    else
        detalhe_->Pr_InsereCarteira(linha.field(QStringLiteral("CODIGO_CARTEIRA")).asFloat(),
                                    linha.field(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat());
}

bool TF_ParametrosCobranca::Fn_ValidaCamposEssenciais() const { return ValidaCamposEssenciais(*MainTable); }

void TF_ParametrosCobranca::DesabilitaAlteracao(QWidget& AF)
{
    for (QWidget* w : AF.findChildren<QWidget*>()) {
        // The edit inside a combo or a date box is that box's own.
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))) continue;
        const bool dados = dynamic_cast<platform::DataAware*>(w) && !qobject_cast<platform::DBMemo*>(w);
        if (!e && !dados && !qobject_cast<QComboBox*>(w) && !qobject_cast<QPushButton*>(w) && !qobject_cast<QToolButton*>(w))
            continue;
        w->setEnabled(false);
        if (e) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Active, QPalette::Button));
            e->setPalette(p);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The general parameters

void TF_ParametrosCobranca::abreParametrosGerais()
{
    Q_ParametrosGerais->close();
    Q_ParametrosGerais->open();
    if (Q_ParametrosGerais->active()) Q_ParametrosGerais->edit();
    Pr_HabilitaGrupos();
    mostraInstrucaoAbatimento();
    Pr_AtualizaBotaoBloqueio();
}

void TF_ParametrosCobranca::Q_ParametrosGeraisAfterOpen()
{
    const int pagina = mudandoDe_ >= 0 ? mudandoDe_ : PGC_Main->currentIndex();
    if (PGC_Main->widget(pagina) != TBS_ParametrosGerais) return;
    if (!Q_ParametrosGerais->isEmpty()) {
        Q_ParametrosGerais->edit();
        B_Bloqueio->setEnabled(true);
        return;
    }
    Q_ParametrosGerais->close();
    platform::Messages::padrao(kSemParametros, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".::Atenção::."));
    B_Bloqueio->setEnabled(false);
}

void TF_ParametrosCobranca::PGC_MainChanging(int anterior)
{
    mudandoDe_ = anterior;
    struct Fim {
        int& m;
        ~Fim() { m = -1; }
    } fim{mudandoDe_};
    Q_ParametrosGerais->close();
    Q_ParametrosGerais->open();
    if (Q_ParametrosGerais->active() && !Q_ParametrosGerais->isEmpty()) {
        Q_ParametrosGerais->edit();
        B_Bloqueio->setEnabled(true);
    } else if (anterior == 0) {
        platform::Messages::padrao(kSemParametros, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".::Atenção::."));
        B_Bloqueio->setEnabled(false);
    }
    Pr_HabilitaGrupos();
    mostraInstrucaoAbatimento();
    Pr_AtualizaBotaoBloqueio();
}

void TF_ParametrosCobranca::Pr_HabilitaGrupoParametros(QGroupBox* grupo, bool habilitado)
{
    for (QWidget* w : grupo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->setEnabled(habilitado);
        if (auto* e = qobject_cast<platform::DBEdit*>(w); e && !e->isReadOnly()) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, habilitado ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
            e->setPalette(p);
        }
    }
}

void TF_ParametrosCobranca::Pr_HabilitaGrupos()
{
    const bool desbloqueado = Q_ParametrosGerais->active()
                              && Q_ParametrosGerais->field(QStringLiteral("PARAMETROS_COB_BLOQUEADOS")).asInteger() == 0;
    Pr_HabilitaGrupoParametros(GBX_ImpressaoBoleto, desbloqueado);
    Pr_HabilitaGrupoParametros(GBX_RemessaRetorno, desbloqueado);
}

void TF_ParametrosCobranca::Pr_AtualizaBotaoBloqueio()
{
    B_Bloqueio->setIcon({});
    const bool bloqueado = Q_ParametrosGerais->active()
                           && Q_ParametrosGerais->field(QStringLiteral("PARAMETROS_COB_BLOQUEADOS")).asInteger() == 1;
    B_Bloqueio->setIcon(IML_Buttons.value(bloqueado ? 1 : 0));
    B_Bloqueio->setText(bloqueado ? QStringLiteral("Desbloquear") : QStringLiteral("Gravar e Bloquear"));
    B_Bloqueio->setToolTip(bloqueado ? QStringLiteral("Clique no cadeado para fazer alterações.")
                                     : QStringLiteral("Clique no Cadeado para gravar e evitar alterações."));
}

void TF_ParametrosCobranca::mostraInstrucaoAbatimento()
{
    const bool abatimento = DBRDG_Desconto->itemIndex() == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEInstrucaoAbatimento, B_InstrucaoAbatimento, DBTInstrucaoAbatimento})
        w->setVisible(abatimento);
}

void TF_ParametrosCobranca::DBRDG_DescontoClick()
{
    mostraInstrucaoAbatimento();
    if (DBRDG_Desconto->itemIndex() == 2 || !Q_ParametrosGerais->active()) return;
    Q_ParametrosGerais->edit();
    Q_ParametrosGerais->field(QStringLiteral("INSTRUCAO_ABATIMENTO_COBRANCA")).clear();
    Q_ParametrosGerais->field(QStringLiteral("DESCRICAO_ABATIMENTO_COBRANCA")).clear();
}

void TF_ParametrosCobranca::saidaDescricao(platform::DBEdit* edit, const QString& descricao, const QString& tabela,
                                           const QString& coluna, const QString& chave, const QString& condicao)
{
    if (!Q_ParametrosGerais->active()) return;
    const QVariant valor = frame::BuscaValor(banco(), tabela, coluna, chave, edit->field()->value(), condicao);
    Q_ParametrosGerais->edit();
    Q_ParametrosGerais->field(descricao).setValue(valor.isNull() ? QVariant() : valor);
}

void TF_ParametrosCobranca::DBEAutoTextoExit()
{
    if (!Q_ParametrosGerais->active()) return;
    platform::Field& descricao = Q_ParametrosGerais->field(QStringLiteral("DESCRICAO_AUTOTEXTO"));
    if (DBEAutoTexto->text().trimmed().isEmpty()) {
        descricao.clear();
        return;
    }
    const QVariant nome = frame::BuscaValor(banco(), QStringLiteral("TULVA.AUTO_TEXTO"), QStringLiteral("NOME"),
                                            QStringLiteral("ID_AUTO_TEXTO"), DBEAutoTexto->field()->value());
    descricao.setValue(nome);
    if (!nome.isNull()) return;
    avisa(QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
    if (DBEAutoTexto->isEnabled()) DBEAutoTexto->setFocus();
    platform::abortSilently();
}

void TF_ParametrosCobranca::saidaHomologacao(platform::DBEdit* edit, const QString& descricao, const QString& tabela,
                                             const QString& colunaDescricao, const QString& chave, const QString& mensagem)
{
    if (!Q_ParametrosGerais->active()) return;
    platform::Field& campo = *edit->field();
    const QVariant valor = frame::BuscaValor(banco(), tabela, colunaDescricao, chave, campo.value());
    Q_ParametrosGerais->edit();
    Q_ParametrosGerais->field(descricao).setValue(valor);
    const QString codigo = campo.asString();
    if (!CodigoExiste(banco(), tabela, chave, codigo) && !edit->text().trimmed().isEmpty()) {
        erro(mensagem);
        edit->setFocus();
        campo.clear();
        edit->clear();
        platform::abortSilently();
    }
    GravaParametroHomologacao(banco(), Empresa(), campo.name().toUpper(), codigo);
}

double TF_ParametrosCobranca::Fn_SequencialContaPadrao()
{
    const platform::Field& numero = Q_ParametrosGerais->field(QStringLiteral("NUMERO_CONTA"));
    if (numero.isNull() || numero.asString().trimmed().isEmpty()) return 0;
    const QList<double> contas = ContasPorNumero(banco(), Empresa(), numero.asString());
    if (contas.isEmpty()) {
        erro(QStringLiteral("Conta Corrente Inexistente !"));
        platform::abortSilently();
    }
    if (contas.size() > 1) {
        erro(QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
        platform::abortSilently();
    }
    return contas.first();
}

void TF_ParametrosCobranca::Pr_GravaParametrosGerais()
{
    // The default account is found before anything is written: a number that names no account
    // (or several) leaves the lock and the values as they were.
    try {
        const int bloqueio = Q_ParametrosGerais->field(QStringLiteral("PARAMETROS_COB_BLOQUEADOS")).asInteger();
        const double conta = Fn_SequencialContaPadrao();
        GravaParametrosGerais(banco(), Empresa(), bloqueio, LeValoresGerais(*Q_ParametrosGerais, conta));
    } catch (...) {
        MainTable->close();
        MainTable->open();
        abreParametrosGerais();
        throw;
    }
    MainTable->close();
    MainTable->open();
    abreParametrosGerais();
}

void TF_ParametrosCobranca::B_BloqueioClick()
{
    auto depois = [this] {
        abreParametrosGerais();
        repaint();
    };
    TF_Login_ParametrosCobranca login(banco(), this);
    F_Login_ParametrosCobranca = &login;
    try {
        const bool confirmado = platform::Dialogs::exec(login) == QDialog::Accepted;
        if (confirmado && Q_ParametrosGerais->active() && Q_ParametrosGerais->state() == platform::DatasetState::Edit) {
            Q_ParametrosGerais->post();
            Pr_GravaParametrosGerais();
        }
    } catch (...) {
        F_Login_ParametrosCobranca = nullptr;
        depois();
        throw;
    }
    F_Login_ParametrosCobranca = nullptr;
    depois();
}

// ---------------------------------------------------------------------------------------------

void MostraParametrosCobranca(bool modal)
{
    // The window belongs to the library, whatever owner the host passed.
    frame::ExecutaJanela(nullptr, modal, [](QWidget* dono) { return new TF_ParametrosCobranca(dono); });
}

} // namespace tulva::payments
