#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"

#include "collection_files/remessa/GeracaoArquivo.h"
#include "collection_files/remessa/HomologacaoRemessa.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalheArquivo.h"
#include "collection_files/remessa/TF_Rel_DivergenciaHomologacaoRemessa.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TF_RelacaoFalhas.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/Remessas.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalheAdiciona.h"
#include "frame/Arquivos.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace tulva::cob::remessa {

namespace {

platform::Connection& banco() { return Global_Library->DBXConnection.connection(); }

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

platform::Query* consulta(QObject* dono, const QString& nome, const QString& sql)
{
    auto* q = new platform::Query(Global_Library->DBXConnection, dono);
    q->setObjectName(nome);
    q->setSql(sql);
    return q;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

TF_ArquivoRemessaDetalhe::TF_ArquivoRemessaDetalhe(TF_ArquivoRemessa* console, QWidget* parent)
    : TCF_DetailGrid7(parent), console_(console)
{
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalhe"));
    setWindowTitle(QStringLiteral("Arquivo de Remessa Detalhe"));
    b_Enviar = AdicionaBotao(QStringLiteral("b_Enviar"), QStringLiteral("Ge&rar Arquivo"), {}, B_Sair);
    QFont negrito = b_Enviar->font();
    negrito.setBold(true);
    b_Enviar->setFont(negrito);
    b_Enviar->setStyleSheet(QStringLiteral("color: navy"));
    b_cancela = AdicionaBotao(QStringLiteral("b_cancela"), QStringLiteral("Desfazer Remessa"), {}, B_Sair);

    // Header on the console's current remittance.
    auto* corpo = new QVBoxLayout(Corpo);
    auto* Panel1 = new QWidget(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* cabecalho = new QGridLayout(Panel1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data Remessa"), Panel1), 0, 0);
    cxDBDateEditDATA = new platform::DBDateEdit(Panel1);
    cxDBDateEditDATA->setObjectName(QStringLiteral("cxDBDateEditDATA"));
    cxDBDateEditDATA->setDataSource(console->Main_DTS);
    cxDBDateEditDATA->setDataField(QStringLiteral("DATA"));
    cxDBDateEditDATA->setReadOnly(true);
    cabecalho->addWidget(cxDBDateEditDATA, 1, 0);
    cabecalho->addWidget(new QLabel(QStringLiteral("Número Remessa"), Panel1), 0, 1);
    DBEditNUMERO_REMESSA = new platform::DBEdit(Panel1);
    DBEditNUMERO_REMESSA->setObjectName(QStringLiteral("DBEditNUMERO_REMESSA"));
    DBEditNUMERO_REMESSA->setDataSource(console->Main_DTS);
    DBEditNUMERO_REMESSA->setDataField(QStringLiteral("NUMERO_REMESSA"));
    DBEditNUMERO_REMESSA->setMaximumWidth(120);
    cabecalho->addWidget(DBEditNUMERO_REMESSA, 1, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Conta Corrente"), Panel1), 0, 2);
    DBEditNUMERO_CONTA = new platform::DBEdit(Panel1);
    DBEditNUMERO_CONTA->setObjectName(QStringLiteral("DBEditNUMERO_CONTA"));
    DBEditNUMERO_CONTA->setDataSource(console->Main_DTS);
    DBEditNUMERO_CONTA->setDataField(QStringLiteral("NUMERO_CONTA"));
    DBEditNUMERO_CONTA->setMaximumWidth(120);
    cabecalho->addWidget(DBEditNUMERO_CONTA, 1, 2);
    DBTextNOME_CONTA_CORRENTE = rotulo(Panel1, QStringLiteral("DBTextNOME_CONTA_CORRENTE"));
    cabecalho->addWidget(DBTextNOME_CONTA_CORRENTE, 1, 3);

    rgLayout = new QGroupBox(QStringLiteral(" Layout do Arquivo  "), Panel1);
    rgLayout->setObjectName(QStringLiteral("rgLayout"));
    rgLayoutItens = new QButtonGroup(rgLayout);
    auto* itens = new QHBoxLayout(rgLayout);
    const QStringList nomes{QStringLiteral("CNAB240 Febraban"), QStringLiteral("CNAB 400"), QStringLiteral("CNAB 444"),
                            QStringLiteral("CNAB240 Autbank")};
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QRadioButton(nomes[i], rgLayout);
        rgLayoutItens->addButton(item, i);
        itens->addWidget(item);
    }
    rgLayoutItens->button(1)->setChecked(true);
    rgLayout->setEnabled(false);
    cabecalho->addWidget(rgLayout, 2, 0, 1, 4);

    GBX_SituacaoRemessa = new QGroupBox(QStringLiteral("Situação da Remessa"), Panel1);
    GBX_SituacaoRemessa->setObjectName(QStringLiteral("GBX_SituacaoRemessa"));
    auto* situacao = new QGridLayout(GBX_SituacaoRemessa);
    situacao->addWidget(new QLabel(QStringLiteral("Tipo"), GBX_SituacaoRemessa), 0, 0);
    DBT_Tipo = rotulo(GBX_SituacaoRemessa, QStringLiteral("DBT_Tipo"));
    situacao->addWidget(DBT_Tipo, 0, 1);
    situacao->addWidget(new QLabel(QStringLiteral("Situação"), GBX_SituacaoRemessa), 0, 2);
    DBT_Situacao = rotulo(GBX_SituacaoRemessa, QStringLiteral("DBT_Situacao"));
    situacao->addWidget(DBT_Situacao, 0, 3);
    situacao->addWidget(new QLabel(QStringLiteral("Arquivo"), GBX_SituacaoRemessa), 1, 0);
    DBT_Arquivo = rotulo(GBX_SituacaoRemessa, QStringLiteral("DBT_Arquivo"));
    DBT_Arquivo->setCursor(Qt::PointingHandCursor);
    DBT_Arquivo->installEventFilter(this);
    situacao->addWidget(DBT_Arquivo, 1, 1, 1, 3);
    situacao->addWidget(new QLabel(QStringLiteral("Mensagem"), GBX_SituacaoRemessa), 2, 0);
    LBL_Msgs = rotulo(GBX_SituacaoRemessa, QStringLiteral("LBL_Msgs"));
    LBL_Msgs->installEventFilter(this);
    situacao->addWidget(LBL_Msgs, 2, 1, 1, 3);
    GBX_SituacaoRemessa->setMinimumWidth(320);
    cabecalho->addWidget(GBX_SituacaoRemessa, 0, 4, 3, 1);
    corpo->addWidget(Panel1);

    // Queries.
    Q_InstrucaoTitulo = consulta(this, QStringLiteral("Q_InstrucaoTitulo"), SqlInstrucaoTitulo());
    DSP_InstrucaoTitulo = new platform::DatasetProvider(this);
    DSP_InstrucaoTitulo->setObjectName(QStringLiteral("DSP_InstrucaoTitulo"));
    DSP_InstrucaoTitulo->setDataset(Q_InstrucaoTitulo);
    CDS_InstrucaoTitulo = new platform::ClientDataset(this);
    CDS_InstrucaoTitulo->setObjectName(QStringLiteral("CDS_InstrucaoTitulo"));
    CDS_InstrucaoTitulo->setProvider(DSP_InstrucaoTitulo);
    CDS_InstrucaoTitulo->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR"))) v->displayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_Resumo = consulta(this, QStringLiteral("Q_Resumo"), SqlResumo());
    DSP_Resumo = new platform::DatasetProvider(this);
    DSP_Resumo->setDataset(Q_Resumo);
    CDS_Resumo = new platform::ClientDataset(this);
    CDS_Resumo->setObjectName(QStringLiteral("CDS_Resumo"));
    CDS_Resumo->setProvider(DSP_Resumo);
    CDS_Resumo->afterOpen = [](platform::Dataset& d) {
        if (auto* q = d.findField(QStringLiteral("QUANTIDADE_TITULO"))) q->displayFormat = QStringLiteral("#,0");
        if (auto* v = d.findField(QStringLiteral("VALOR"))) v->displayFormat = QStringLiteral(",0.00");
    };
    qryRemessaCNAB400 = consulta(this, QStringLiteral("qryRemessaCNAB400"), SqlRemessaCNAB400());
    Q_ArquivoReal = consulta(this, QStringLiteral("Q_ArquivoReal"), SqlArquivoReal());
    Q_ArquivoItau = consulta(this, QStringLiteral("Q_ArquivoItau"), SqlArquivoItau());
    Q_BradescoRegistro7 = consulta(this, QStringLiteral("Q_BradescoRegistro7"), SqlBradescoRegistro7());
    Q_Banco = consulta(this, QStringLiteral("Q_Banco"), SqlBanco());
    Q_Parametros = consulta(this, QStringLiteral("Q_Parametros"), SqlParametrosRemessa());
    Geracao.qryRemessaCNAB400 = qryRemessaCNAB400;
    Geracao.Q_ArquivoReal = Q_ArquivoReal;
    Geracao.Q_ArquivoItau = Q_ArquivoItau;
    Geracao.Q_BradescoRegistro7 = Q_BradescoRegistro7;
    Geracao.Q_Banco = Q_Banco;
    Geracao.Q_Parametros = Q_Parametros;

    // Pages.
    PageControl1 = new QTabWidget(Corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* pagina1 = new QGridLayout(TabSheet1);
    cxGrid1DBTableView1 = new platform::DBGrid(TabSheet1);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(new platform::DataSource(CDS_InstrucaoTitulo, this));
    cxGrid1DBTableView1->setColumns({
        {QStringLiteral("SELECIONA"), QStringLiteral("Excluir"), 50},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("No. Título"), 90, {}, true},
        {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 50, {}, true},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Sacado"), 180, {}, true},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão"), 80, {}, true},
        {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("Vencimento"), 80, {}, true},
        {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 80, {}, true},
        {QStringLiteral("VALOR"), QStringLiteral("Valor Título"), 90, {}, true},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Instrução"), 130, {}, true},
        {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("Número Título Banco"), 110, {}, true},
        {QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE"), QStringLiteral("Nosso Nº Corresp."), 100, {}, true},
        {QStringLiteral("CONTA_CORRENTE_TITULO"), QStringLiteral("Conta Corrente"), 90, {}, true},
        {QStringLiteral("SEQUENCIAL_BORDERO"), QStringLiteral("Borderô"), 60, {}, true},
        {QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), QString(), 0, {}, true, false},
        {QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("Código"), 50, {}, true},
        {QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), QStringLiteral("Espécie de Cobrança"), 130, {}, true},
    });
    // Red marks the instructions the generation found wrong ("Advertência").
    cxGrid1DBTableView1->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        estilo.foreground = texto(linha.value(QStringLiteral("SITUACAO"))).startsWith(u'A') ? QColor(Qt::red) : QColor(Qt::black);
        if (linha.current()) {
            estilo.background = QColor(10, 36, 106);
            estilo.foreground = Qt::white;
        }
    });
    pagina1->addWidget(cxGrid1DBTableView1, 0, 0, 5, 1);
    b_Adiciona = botao(TabSheet1, QStringLiteral("b_Adiciona"), QStringLiteral("Incluir Registro"));
    b_Exclui = botao(TabSheet1, QStringLiteral("b_Exclui"), QStringLiteral("Excluir Registro"));
    b_remove = botao(TabSheet1, QStringLiteral("b_remove"), QStringLiteral("Excluir Todos os Registros"));
    pagina1->addWidget(b_Adiciona, 0, 1);
    pagina1->addWidget(b_Exclui, 1, 1);
    pagina1->addWidget(b_remove, 2, 1);
    auto* selecao = new QHBoxLayout;
    B_SelecionarTodos = botao(TabSheet1, QStringLiteral("B_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    B_DesmarcarTodos = botao(TabSheet1, QStringLiteral("B_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    B_InverterSelecao = botao(TabSheet1, QStringLiteral("B_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    selecao->addWidget(B_SelecionarTodos);
    selecao->addWidget(B_DesmarcarTodos);
    selecao->addWidget(B_InverterSelecao);
    LBL_AvisoRemessa = new QLabel(QStringLiteral("Gerando o Arquivo de Remessa. Por Favor, Aguarde..."), TabSheet1);
    LBL_AvisoRemessa->setObjectName(QStringLiteral("LBL_AvisoRemessa"));
    LBL_AvisoRemessa->hide();
    selecao->addWidget(LBL_AvisoRemessa);
    selecao->addStretch();
    pagina1->addLayout(selecao, 5, 0, 1, 2);
    PageControl1->addTab(TabSheet1, QStringLiteral("Remessa"));

    auto* TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* pagina2 = new QVBoxLayout(TabSheet2);
    cxGrid2DBTableView1 = new platform::DBGrid(TabSheet2);
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setDataSource(new platform::DataSource(CDS_Resumo, this));
    cxGrid2DBTableView1->setReadOnly(true);
    cxGrid2DBTableView1->setColumns({{QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("Instrução"), 70},
                                     {QStringLiteral("DESCRICAO_INSTRUCAO"), QStringLiteral("Descrição"), 220},
                                     {QStringLiteral("QUANTIDADE_TITULO"), QStringLiteral("Quantidade"), 80},
                                     {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100}});
    pagina2->addWidget(cxGrid2DBTableView1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Resumo"));
    corpo->addWidget(PageControl1, 1);

    connect(b_Adiciona, &QPushButton::clicked, this, [this] { platform::Guarded([this] { b_AdicionaClick(); }); });
    connect(b_Exclui, &QPushButton::clicked, this, [this] { platform::Guarded([this] { b_ExcluiClick(); }); });
    connect(b_remove, &QPushButton::clicked, this, [this] { platform::Guarded([this] { b_removeClick(); }); });
    connect(b_Enviar, &QPushButton::clicked, this, [this] { platform::Guarded([this] { b_EnviarClick(); }); });
    connect(b_cancela, &QPushButton::clicked, this, [this] { platform::Guarded([this] { b_cancelaClick(); }); });
    connect(B_SelecionarTodos, &QPushButton::clicked, this, [this] { MarcaSelecaoTitulos(0, 1); });
    connect(B_DesmarcarTodos, &QPushButton::clicked, this, [this] { MarcaSelecaoTitulos(1, 0); });
    connect(B_InverterSelecao, &QPushButton::clicked, this, [this] { InverteSelecaoTitulos(); });
    connect(Adiciona1, &QAction::triggered, b_Adiciona, &QPushButton::click);
    connect(Exclui1, &QAction::triggered, b_Exclui, &QPushButton::click);
    resize(1000, 600);
}

TF_ArquivoRemessaDetalhe::~TF_ArquivoRemessaDetalhe()
{
    CDS_InstrucaoTitulo->afterOpen = nullptr;
    CDS_Resumo->afterOpen = nullptr;
}

double TF_ArquivoRemessaDetalhe::sequencialRemessa() const
{
    return console_ ? console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat() : 0;
}

int TF_ArquivoRemessaDetalhe::indiceLayout() const { return rgLayoutItens->checkedId(); }

void TF_ArquivoRemessaDetalhe::defineLayout()
{
    const QVariant conta = console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value();
    if (conta.isNull() || conta.toDouble() <= 0) return;
    const QVariant layout = banco().scalar(QStringLiteral(
        "SELECT layout_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :SEQUENCIAL_CONTA"),
        {{QStringLiteral("SEQUENCIAL_CONTA"), conta}});
    if (!layout.isNull() && rgLayoutItens->button(layout.toInt())) rgLayoutItens->button(layout.toInt())->setChecked(true);
    Geracao.indiceLayout = indiceLayout();
}

void TF_ArquivoRemessaDetalhe::reabreInstrucoes()
{
    const bool enviada = !console_->Main_CDS->field(QStringLiteral("DATA_ENVIO")).isNull();
    CDS_InstrucaoTitulo->close();
    CDS_InstrucaoTitulo->bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa());
    CDS_InstrucaoTitulo->bind(QStringLiteral("ENVIADO"), enviada ? 1 : 0);
    CDS_InstrucaoTitulo->open();
    CDS_Resumo->close();
    CDS_Resumo->bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa());
    CDS_Resumo->open();
}

void TF_ArquivoRemessaDetalhe::AtualizaBotoes()
{
    const bool aberta = console_->Main_CDS->field(QStringLiteral("DATA_ENVIO")).isNull();
    const bool comLinhas = CDS_InstrucaoTitulo->active() && !CDS_InstrucaoTitulo->isEmpty();
    b_Adiciona->setEnabled(aberta);
    b_Exclui->setEnabled(aberta && comLinhas);
    b_remove->setEnabled(b_Exclui->isEnabled());
    b_Enviar->setEnabled(aberta);
    b_cancela->setEnabled(!aberta);
    Adiciona1->setEnabled(b_Adiciona->isEnabled());
    Exclui1->setEnabled(b_Exclui->isEnabled());
}

void TF_ArquivoRemessaDetalhe::AtualizaSituacaoRemessa()
{
    const auto r = banco().exec(SqlSituacaoRemessa(), {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}});
    DBT_Tipo->setText(r.rowCount() ? texto(r.value(0, "desc_tipo_remessa")) : QString());
    DBT_Situacao->setText(r.rowCount() ? texto(r.value(0, "desc_situacao")) : QString());
    DBT_Arquivo->setText(r.rowCount() ? texto(r.value(0, "nome_arquivo")) : QString());
    const int erros = r.rowCount() ? r.value(0, "qt_erros").toInt() : 0;
    temFalhas_ = erros > 0;
    QFont fonte = LBL_Msgs->font();
    fonte.setBold(true);
    fonte.setUnderline(erros > 0);
    LBL_Msgs->setFont(fonte);
    if (erros > 0) {
        LBL_Msgs->setStyleSheet(QStringLiteral("color: red"));
        LBL_Msgs->setCursor(Qt::PointingHandCursor);
        LBL_Msgs->setText(QStringLiteral("Existem %1 falha(s)").arg(erros));
    } else {
        LBL_Msgs->setStyleSheet(QStringLiteral("color: navy"));
        LBL_Msgs->unsetCursor();
        LBL_Msgs->setText(r.rowCount() ? texto(r.value(0, "mensagem")) : QString());
    }
}

void TF_ArquivoRemessaDetalhe::FormShow()
{
    const bool inserindo = console_->Main_CDS->state() == platform::DatasetState::Insert;
    DBEditNUMERO_REMESSA->setReadOnly(!inserindo);
    DBEditNUMERO_CONTA->setReadOnly(!inserindo);
    PageControl1->setCurrentIndex(0);
    bool desfazer = false;
    try {
        desfazer = frame::PermissaoFuncionario(banco(), QStringLiteral("PERMITE_DESFAZER_REMESSA_BANC")).toInt() == 1;
    } catch (const std::exception&) {
        // no row for the user: hidden
    }
    EscondeBotao(b_cancela, !desfazer);
    reabreInstrucoes();
    AtualizaBotoes();
    if (inserindo) {
        const auto r = banco().exec(SqlBanco(), {{QStringLiteral("CODIGO_BANCO"), console_->Codigo_Banco},
                                                 {QStringLiteral("SEQUENCIAL_CONTA"), 0}});
        bool escritor = false;
        for (int i = 0; i < r.rowCount(); ++i)
            escritor = escritor || !texto(r.value(i, "remessa_cobranca_eletronica")).trimmed().isEmpty();
        const bool componente = banco().scalar(QStringLiteral(
            "SELECT count(*) FROM tulva_fin.conta_corrente c JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
            "WHERE a.codigo_banco = :banco AND c.utiliza_cobrebemx = 1"), {{QStringLiteral("banco"), console_->Codigo_Banco}}).toInt() > 0;
        if (!escritor && !componente)
            platform::Messages::advertencia(QStringLiteral("É necessário configurar a Remessa no Cadastro de Bancos!"));
        if (console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull() && console_->Sequencial_CT_Corrente > 0) {
            console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(console_->Sequencial_CT_Corrente);
            console_->Main_CDS->field(QStringLiteral("NUMERO_CONTA")).setValue(console_->EDT_ContaCorrente->text().trimmed());
        }
        // Accounts numbered by year start again at 1 each January.
        platform::Dataset& linha = *console_->Main_CDS;
        const QVariant conta = linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value();
        if (!conta.isNull()
            && banco().scalar(QStringLiteral("SELECT coalesce(numeracao_remessa_anual, 0) FROM tulva_fin.conta_corrente "
                                             "WHERE sequencial_conta_corrente = :c"), {{QStringLiteral("c"), conta}}).toInt() == 1)
            linha.field(QStringLiteral("NUMERO_REMESSA"))
                .setValue(ProximoNumeroRemessaAnual(banco(), console_->EmpresaSelecionada(), console_->Codigo_Banco, conta.toDouble(),
                                                    linha.field(QStringLiteral("DATA")).asDateTime().date()));
    }
    defineLayout();
    AtualizaSituacaoRemessa();
    if (!DBEditNUMERO_CONTA->text().isEmpty()) DBTextNOME_CONTA_CORRENTE->setText(console_->FNomeConta);
    if (!console_->EDT_ContaCorrente->text().trimmed().isEmpty()) DBEditNUMERO_CONTA->setReadOnly(true);
    b_Enviar->setText(console_->TipoParametrizacaoBoleto() == u"PA" ? QStringLiteral("Enviar Arquivo")
                                                                  : QStringLiteral("Ge&rar Arquivo"));
}

void TF_ArquivoRemessaDetalhe::b_AdicionaClick()
{
    platform::ClientDataset& remessa = *console_->Main_CDS;
    if (remessa.state() == platform::DatasetState::Insert || remessa.state() == platform::DatasetState::Edit) {
        remessa.post();
        remessa.applyUpdates(0);
        DBEditNUMERO_REMESSA->setReadOnly(true);
        DBEditNUMERO_CONTA->setReadOnly(true);
        AtualizaSituacaoRemessa();
    }
    defineLayout();
    TF_ArquivoRemessaDetalheAdiciona dialogo(console_, this, this);
    platform::Dialogs::exec(dialogo);
    reabreInstrucoes();
    AtualizaBotoes();
}

void TF_ArquivoRemessaDetalhe::b_ExcluiClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover o(s) registro(s) selecionado(s) ?"))) return;
    QList<double> selecionadas;
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    d.disableControls();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SELECIONA")).asFloat() == 1)
            selecionadas.append(d.field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asFloat());
    d.enableControls();
    RemoveInstrucoesSelecionadas(banco(), sequencialRemessa(), selecionadas);
    reabreInstrucoes();
    AtualizaBotoes();
}

void TF_ArquivoRemessaDetalhe::b_removeClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover todos os títulos dessa remessa ?"))) return;
    RemoveTodasInstrucoes(banco(), sequencialRemessa());
    reabreInstrucoes();
    AtualizaBotoes();
}

void TF_ArquivoRemessaDetalhe::b_cancelaClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja desfazer essa remessa ?"))) return;
    platform::ClientDataset& remessa = *console_->Main_CDS;
    if (remessa.state() != platform::DatasetState::Edit) remessa.edit();
    remessa.field(QStringLiteral("DATA_ENVIO")).clear();
    remessa.post();
    remessa.applyUpdates(0);
    reabreInstrucoes();
    AtualizaBotoes();
}

void TF_ArquivoRemessaDetalhe::EvMostraErrosRemessa()
{
    TF_RelacaoFalhas falhas(this);
    falhas.MostraErros(int(sequencialRemessa()));
}

void TF_ArquivoRemessaDetalhe::DBT_ArquivoClick()
{
    // The file opens in the desktop's viewer, started with the path as its one argument.
    QString nome = texto(banco().scalar(QStringLiteral(
        "SELECT nome_arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = :SEQUENCIAL_REMESSA"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}}));
    if (nome.isEmpty()) nome = QStringLiteral("Arquivo Inexistente ou");
    if (!QFileInfo(nome).isFile() || !frame::AbreArquivo(nome))
        platform::Messages::informacao(QStringLiteral("%1 não localizado.").arg(nome));
}

void TF_ArquivoRemessaDetalhe::MarcaSelecaoTitulos(int de, int para)
{
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    if (!d.active()) return;
    d.disableControls();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SELECIONA")).asFloat() == de) {
            d.edit();
            d.field(QStringLiteral("SELECIONA")).setValue(para);
            d.post();
        }
    d.first();
    d.enableControls();
}

void TF_ArquivoRemessaDetalhe::InverteSelecaoTitulos()
{
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    if (!d.active()) return;
    d.disableControls();
    for (d.first(); !d.eof(); d.next()) {
        d.edit();
        d.field(QStringLiteral("SELECIONA")).setValue(d.field(QStringLiteral("SELECIONA")).asFloat() == 1 ? 0 : 1);
        d.post();
    }
    d.first();
    d.enableControls();
}


void TF_ArquivoRemessaDetalhe::marcaAdvertencia(double instrucao)
{
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asFloat() == instrucao) {
            d.edit();
            d.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("Advertência"));
            d.post();
            return;
        }
}

bool TF_ArquivoRemessaDetalhe::ValidaInstrucoesBanco(int codigoBanco)
{
    const auto r = banco().exec(QStringLiteral(R"(
        SELECT it.sequencial_instrucao_receber, ic.codigo_instrucao_cobranca || '-' || ic.descricao AS instrucao_desc
          FROM tulva_fin.instrucao_titulo it
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = it.sequencial_titulo_receber
          JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
         WHERE it.sequencial_remessa = :SEQUENCIAL_REMESSA
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                            WHERE ib.codigo_banco = :CODIGO_BANCO
                              AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca)
         ORDER BY ic.codigo_instrucao_cobranca)"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}, {QStringLiteral("CODIGO_BANCO"), codigoBanco}});
    if (r.rowCount() == 0) return true;
    QStringList tipos;
    for (int i = 0; i < r.rowCount(); ++i) {
        marcaAdvertencia(r.value(i, "sequencial_instrucao_receber").toDouble());
        const QString tipo = texto(r.value(i, "instrucao_desc"));
        if (!tipos.contains(tipo)) tipos.append(tipo);
    }
    platform::Messages::advertencia(QStringLiteral("Atenção Existem Instruções de De/Para não parametrizadas no Cadastro de "
                                                   "Instrução de Cobrança para o Banco %1. Por favor verifique!\r%2")
                                        .arg(codigoBanco)
                                        .arg(tipos.join(u'\r')));
    return false;
}

bool TF_ArquivoRemessaDetalhe::ValidaEspecieHomologada()
{
    const auto r = banco().exec(QStringLiteral(R"(
        SELECT coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) AS conta, t.id_especie_cobranca,
               it.sequencial_instrucao_receber, e.descricao,
               EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                        WHERE h.sequencial_conta_corrente = coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente)
                          AND h.id_especie_cobranca = t.id_especie_cobranca) AS homologada
          FROM tulva_fin.instrucao_titulo it
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = it.sequencial_titulo_receber
          LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
         WHERE it.sequencial_remessa = :SEQUENCIAL_REMESSA
           AND coalesce(t.homologacao, 0) = 0
         ORDER BY t.id_especie_cobranca)"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}});
    QStringList especies;
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.value(i, "homologada").toBool()) continue;
        marcaAdvertencia(r.value(i, "sequencial_instrucao_receber").toDouble());
        const QString especie = texto(r.value(i, "id_especie_cobranca")) + QStringLiteral(" - ") + texto(r.value(i, "descricao"));
        if (!especies.contains(especie)) especies.append(especie);
    }
    if (especies.isEmpty()) return false;
    platform::Messages::advertencia(
        QStringLiteral("Não foi possível Gerar a Remessa porque ela contém títulos da Espécie de Cobrança \r%1,\r"
                       "não homologada para esta Conta Corrente! Por favor, exclua os títulos destacados em vermelho ou verifique\r"
                       "os Parametros de Cobrança!").arg(especies.join(u'\r')));
    return true;
}

namespace {

// A copy of the rows as texts, the named columns turned from numbers into cents ("12.5" gives
// "1250"); a value already in digits stays as it is.
void CopiaEmCentavos(platform::Dataset& origem, platform::MemDataset& destino, const QStringList& colunas)
{
    for (int i = 0; i < origem.fieldCount(); ++i) destino.addField(origem.field(i).name(), platform::FieldType::String);
    destino.open();
    for (origem.first(); !origem.eof(); origem.next()) {
        destino.append();
        for (int i = 0; i < origem.fieldCount(); ++i) {
            const platform::Field& campo = origem.field(i);
            QString valor = campo.isNull() ? QString() : campo.asString().trimmed();
            if (colunas.contains(campo.name(), Qt::CaseInsensitive) && (valor.contains(u'.') || valor.contains(u',')))
                valor = QString::number(qRound64(QString(valor).replace(u',', u'.').toDouble() * 100));
            destino.field(i).setAsString(valor);
        }
        destino.post();
    }
    origem.first();
    destino.first();
}

} // namespace

// Accounts set to the outside collection component: that component is not available here, so
// its place is taken by our own writers, chosen by the account's layout.
bool TF_ArquivoRemessaDetalhe::GeraRemessaCobreBemX()
{
    const QString layout = texto(Q_Banco->field(QStringLiteral("LAYOUT_ARQUIVO_REMESSA")).value()).trimmed().toUpper();
    GeracaoRemessa componente = Geracao;
    componente.indiceLayout = 0;
    bool gerado = false;
    try {
        if (layout == u"FEBRABAN240") {
            // For these accounts the query gives amounts as plain numbers (the component took
            // them so); the writer takes digit strings with two implied decimals.
            platform::MemDataset valores;
            CopiaEmCentavos(*qryRemessaCNAB400, valores,
                            {QStringLiteral("VALOR"), QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ABATIMENTO"),
                             QStringLiteral("VALOR_MORA_DIARIA"), QStringLiteral("PORCENTAGEM_MORA_MES"),
                             QStringLiteral("PORCENTAGEM_MULTA_2C")});
            componente.qryRemessaCNAB400 = &valores;
            GravaRemessaCnab240(componente, kTitulosPorLote);
            gerado = QFileInfo(componente.nome_arquivo).isFile();
        }
    } catch (const RemessaRecusada& recusa) {
        // The reason is the user's to read: a value that does not fit names its field and row.
        ExibeMensagem(QString::fromUtf8(recusa.what()), TtipoMensagem::erro);
        return false;
    }
    if (!gerado) {
        ExibeMensagem(kArquivoNaoGerado, TtipoMensagem::erro);
        return false;
    }
    ExibeMensagem(QStringLiteral("Processo de Geração do Arquivo concluído!"), TtipoMensagem::informacao);
    return true;
}

// The folder a save dialog chose becomes the company's and the account's remittance folder;
// it changes settings every later generation uses, so the user is told and asked first.
bool TF_ArquivoRemessaDetalhe::confirmaPastaRemessa(const QString& pasta)
{
    return platform::Messages::confirmacao(
        QStringLiteral("A pasta de remessa da empresa e da conta corrente passará a ser \"%1\". Confirma a alteração?").arg(pasta));
}

void TF_ArquivoRemessaDetalhe::b_EnviarClick()
{
    platform::ClientDataset& remessa = *console_->Main_CDS;
    const double chave = remessa.field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat();
    const int codigoBanco = remessa.field(QStringLiteral("CODIGO_BANCO")).asString().trimmed().toInt();
    const double conta = remessa.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    const double empresa = remessa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    if (!ValidaInstrucoesBanco(codigoBanco)) return;
    if (ValidaEspecieHomologada()) return;
    const QDate dataRemessa = remessa.field(QStringLiteral("DATA")).asDateTime().date();
    LBL_AvisoRemessa->show();
    LBL_AvisoRemessa->repaint();

    Q_Parametros->close();
    Q_Parametros->bind(QStringLiteral("EMPRESA"), console_->EmpresaSelecionada()).open();
    Q_Banco->close();
    Q_Banco->bind(QStringLiteral("CODIGO_BANCO"), codigoBanco).bind(QStringLiteral("SEQUENCIAL_CONTA"), conta).open();

    // A stop: its message was shown and nothing went to the bank, so the titles keep their
    // remittance type; only the notice goes.
    const auto interrompe = [&] { LBL_AvisoRemessa->hide(); };
    // The closing steps, after a generated file and after a cancelled file dialog. They once
    // ran on every way out, and a refused remittance stamped its titles as sent.
    const auto fecha = [&] {
        LBL_AvisoRemessa->hide();
        AtualizaBotoes();
        GravaTipoRemessaTitulos(Global_Library->DBXConnection, chave, conta);
    };
    const QString tipoRemessa = BuscaTipoRemessa(banco(), conta);
    if (tipoRemessa == u"PM" || tipoRemessa == u"PA") {
        platform::Messages::advertencia(QStringLiteral("O envio de remessas pela API de boletos não está disponível nesta versão "
                                                       "da biblioteca. Nenhum arquivo foi enviado."));
        interrompe();
        return;
    }

    Geracao.indiceLayout = indiceLayout();
    const ConsultaRemessa escolha = ConsultaDoBanco(codigoBanco, Geracao.indiceLayout);
    const bool cnab400 = escolha == ConsultaRemessa::CNAB400;
    platform::Query* consulta = escolha == ConsultaRemessa::ArquivoItau ? Q_ArquivoItau
                              : escolha == ConsultaRemessa::ArquivoReal ? Q_ArquivoReal
                                                                       : qryRemessaCNAB400;
    consulta->close();
    consulta->bind(QStringLiteral("SEQUENCIAL_REMESSA"), chave);
    if (cnab400) consulta->bind(QStringLiteral("CODIGO_BANCO"), codigoBanco);
    AbreConsultaRemessa(*consulta);
    // A remittance without rows would give a file of headers only, recorded as sent.
    if (consulta->isEmpty()) {
        ExibeMensagem(QStringLiteral("A remessa não tem títulos a enviar. Nenhum arquivo foi gerado."), TtipoMensagem::erro);
        interrompe();
        return;
    }
    const platform::Field* componenteCampo = consulta->findField(QStringLiteral("UTILIZA_COBREBEMX"));
    const bool componente = componenteCampo && componenteCampo->asFloat() != 0;

    const QString pastaEmpresa = texto(Q_Parametros->isEmpty() ? QVariant() : Q_Parametros->field(QStringLiteral("DIRETORIO_REMESSA")).value());
    NomeRemessa n;
    n.nomeArquivo = texto(remessa.field(QStringLiteral("NOME_ARQUIVO")).value());
    n.identificador = texto(remessa.field(QStringLiteral("IDENTIFICADOR_REMESSA")).value());
    n.identificadorSemExt = texto(remessa.field(QStringLiteral("IDENTIFICADOR_REMESSA_SEM_EXT")).value());
    if (!Q_Banco->isEmpty()) {
        n.prefixo = texto(Q_Banco->field(QStringLiteral("PREFIXO_REMESSA")).value());
        n.prefixoSemPonto = texto(Q_Banco->field(QStringLiteral("PREFIXO_REMESSA_SEM_PONTO")).value());
        n.extensao = texto(Q_Banco->field(QStringLiteral("EXTENSAO_REMESSA")).value());
        n.ignorarPrefixo = Q_Banco->field(QStringLiteral("IGNORAR_PREFIXO_REMESSA")).asFloat() != 0;
        n.ignorarExtensao = Q_Banco->field(QStringLiteral("IGNORAR_EXTENSAO_REMESSA")).asFloat() != 0;
    }
    n.data = dataRemessa;
    n.numerador = QuantidadeRemessasDia(banco(), chave);
    const QString proposto = NomeArquivoProposto(n);

    const QString pastaConta = DiretorioRemessaConta(banco(), conta);
    bool aceito = false;
    QString resposta;
    if (!pastaConta.isEmpty()) {
        TF_ArquivoRemessaDetalheArquivo dialogo(this);
        dialogo.fDiretorioArquivo = pastaConta;
        dialogo.fNomeArquivo = proposto;
        aceito = platform::Dialogs::exec(dialogo) == QDialog::Accepted;
        resposta = dialogo.fNomeArquivo;
    } else {
        resposta = platform::Dialogs::saveFileName(this, QStringLiteral("Salvar Arquivo de Remessa"),
                                                   CaminhoSalvarProposto(pastaEmpresa, proposto), QString());
    }
    using Desfecho = ArquivoRemessaEscolhido::Desfecho;
    const ArquivoRemessaEscolhido arquivo = EscolheArquivoRemessa(pastaConta, aceito, resposta, nome_arquivo);
    nome_arquivo = arquivo.caminho;
    if (arquivo.desfecho == Desfecho::NomeRecusado || arquivo.desfecho == Desfecho::PastaInvalida) {
        platform::Messages::advertencia(arquivo.desfecho == Desfecho::NomeRecusado ? kNomeArquivoRecusado : kDiretorioInvalido);
        interrompe();
        return;
    }
    if (arquivo.desfecho == Desfecho::Gera) {
        Geracao.nome_arquivo = nome_arquivo;
        bool gerado = false;
        if (componente) {
            gerado = GeraRemessaCobreBemX();
        } else {
            if (cnab400 && !HomologacaoPermiteGerar()) {
                interrompe();
                return;
            }
            gerado = ExecutaRotinaRemessa(Geracao);
        }
        if (!gerado) {
            interrompe();
            return;
        }
        if (remessa.state() != platform::DatasetState::Edit) remessa.edit();
        remessa.field(QStringLiteral("NOME_ARQUIVO")).setValue(nome_arquivo);
        remessa.field(QStringLiteral("USUARIO")).setValue(frame::UsuarioBanco(banco()));
        remessa.field(QStringLiteral("DATA_ENVIO")).setValue(QDate::currentDate());
        remessa.post();
        remessa.applyUpdates(-1);
        if (!arquivo.pastaNova.isEmpty() && confirmaPastaRemessa(arquivo.pastaNova))
            GravaDiretoriosRemessa(banco(), empresa, conta, arquivo.pastaNova);
        fecha();
        close();
        return;
    }
    fecha();
}

// The homologation check of the rows about to be written. Divergences refuse the generation:
// the user is told and shown the report of this check's divergences.
bool TF_ArquivoRemessaDetalhe::HomologacaoPermiteGerar()
{
    VerificacaoHomologacao verificacao(banco());
    // The check's rows are removed however it ends, so that none outlives it.
    struct Limpa {
        VerificacaoHomologacao& v;
        ~Limpa()
        {
            try {
                v.LimpaDivergenciaHomologacao();
            } catch (const std::exception&) {
                // the failure that reaches the user is the one that stopped the generation
            }
        }
    } limpa{verificacao};
    std::exception_ptr falha;
    try {
        verificacao.Valida(*qryRemessaCNAB400, *Q_Banco);
    } catch (...) {
        falha = std::current_exception();
    }
    // Asked after a failed check too: what it found is reported before its failure ends the click.
    const bool divergente = verificacao.ExisteDivergenciaHomologacao();
    if (divergente) {
        TF_Rel_DivergenciaHomologacaoRemessa relatorio(verificacao.Numero(), this);
        ExibeMensagem(QStringLiteral("Chave inválida! Não é possível gerar a remessa porque a parametrização "
                                     "homologada foi alterada!"), TtipoMensagem::erro);
        relatorio.Pr_ImprimeDivergenciaHomologacao();
    }
    if (falha) std::rethrow_exception(falha);
    return !divergente;
}

bool TF_ArquivoRemessaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBT_Arquivo && event->type() == QEvent::MouseButtonRelease) {
        platform::Guarded([this] { DBT_ArquivoClick(); });
        return true;
    }
    if (watched == LBL_Msgs && event->type() == QEvent::MouseButtonRelease && temFalhas_) {
        platform::Guarded([this] { EvMostraErrosRemessa(); });
        return true;
    }
    return TCF_DetailGrid7::eventFilter(watched, event);
}

void TF_ArquivoRemessaDetalhe::closeEvent(QCloseEvent* event)
{
    TCF_DetailGrid7::closeEvent(event);
    // The remittance is no longer being built here: the clean-up may take it when it is empty.
    // (Releasing a lock this session does not hold only gives a warning from the server.)
    if (event->isAccepted() && console_ && console_->Main_CDS->active() && !console_->Main_CDS->isEmpty()) {
        const QVariant chave = console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value();
        if (!chave.isNull()) {
            try {
                LiberaRemessa(banco(), chave.toDouble());
            } catch (const std::exception&) {
                // the session keeps it until it ends
            }
        }
    }
}

} // namespace tulva::cob::remessa
