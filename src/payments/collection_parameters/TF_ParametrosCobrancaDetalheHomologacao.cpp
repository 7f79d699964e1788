// The account detail window's "Homologação" tab: the boleto homologation wizard, its steps, test
// boletos and remittance, the bank's return, the term and finalising.
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"

#include "payments/collection_parameters/PassosHomologacao.h"
#include "payments/collection_parameters/RetornoHomologacao.h"
#include "payments/collection_parameters/SincronizacaoPlugBoleto.h"
#include "payments/collection_parameters/TF_Login_Homologacao.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "payments/collection_parameters/TitulosHomologacao.h"

#include "boleto_issuing/BoletosGerados.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "boleto_web/BoletosPlugBoleto.h"
#include "boleto_web/RemessaPlugBoleto.h"
#include "boleto_web/RetornoPlugBoleto.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Controles.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/ConexaoCobranca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <memory>

namespace tulva::payments {

namespace {

using platform::DatasetState;

// The step buttons and the other picture buttons are not switched by the routines that switch
// a page's or the window's inputs (those take speed buttons, edits and boxes).
const char* const kBotaoBits = "botaoBits";

bool BotaoBits(const QWidget* w) { return w->property(kBotaoBits).toBool(); }

QPushButton* BotaoPasso(platform::Area& area, const QString& nome, int passo, platform::Place lugar)
{
    QPushButton* b = area.button(nome, {}, lugar);
    b->setFixedSize(30, 30);
    b->setProperty(kBotaoBits, true);
    b->setProperty("tag", passo);
    return b;
}

platform::DBEdit* Texto(platform::Area& area, const QString& nome, const platform::Bound& campo, const QString& legenda,
                        platform::Place lugar)
{
    platform::DBEdit* e = area.edit(nome, campo, legenda, lugar);
    e->setReadOnly(true);
    return e;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The tab.

void TF_ParametrosCobrancaDetalhe::montaHomologacao(platform::FormBuilder& ui, platform::Area& aba)
{
    using platform::Arrange, platform::at, platform::grow;
    platform::DataSource* ds = DS_MainTable_;
    const auto campo = [ds](const char* nome) { return platform::Bound{ds, QString::fromLatin1(nome)}; };

    platform::Area topo = aba.nested(Arrange::Row);
    // Step 1: the account and agreement at the boleto web service.
    platform::Area sync = topo.group(QStringLiteral("GBX_HomologSync"),
                                     QStringLiteral("Passo 1 - Sincronizar Conta Corrente e Convênio PlugBoleto"),
                                     Arrange::GridCaptionsAbove, grow());
    GBX_HomologSync = sync.as<QGroupBox>();
    DBT_UsuarioSync = Texto(sync, QStringLiteral("DBT_UsuarioSync"), campo("USUARIO_SINCRONIZACAO"), QStringLiteral("Usuário"), at(1, 0));
    DBT_DataSync = Texto(sync, QStringLiteral("DBT_DataSync"), campo("DATA_SINCRONIZACAO"), QStringLiteral("Data"), at(1, 1));
    DBTArquivoSync = Texto(sync, QStringLiteral("DBTArquivoSync"), campo("NOME_ARQUIVO_SYNC"), QStringLiteral("Arquivo"), at(1, 2));
    DBTArquivoSync->setCursor(Qt::PointingHandCursor);
    B_Sync = sync.button(QStringLiteral("B_Sync"), QStringLiteral("Sincronizar"), at(1, 3),
                         QStringLiteral("Sincronizar Conta Corrente e Convênio com o PlugBoleto"));
    B_P1 = BotaoPasso(sync, QStringLiteral("B_P1"), 1, at(1, 4));
    sync.stretchColumn(2);
    // Step 2: the test boletos.
    platform::Area gerar = topo.group(QStringLiteral("GBX_HomologGerarBoletos"), QStringLiteral("Passo 2 - Gerar Boletos"),
                                      Arrange::GridCaptionsAbove, grow());
    GBX_HomologGerarBoletos = gerar.as<QGroupBox>();
    EDT_SalvarBoletosEm = gerar.lineEdit(QStringLiteral("EDT_SalvarBoletosEm"), QStringLiteral("Salvar Em"), at(1, 0));
    B_SalvarBoletosEm = gerar.button(QStringLiteral("B_SalvarBoletosEm"), QStringLiteral("..."), at(1, 1));
    B_GerarBoletos = gerar.button(QStringLiteral("B_GerarBoletos"), QStringLiteral("Gerar Boletos"), at(1, 2));
    B_P2 = BotaoPasso(gerar, QStringLiteral("B_P2"), 2, at(1, 3));
    gerar.stretchColumn(0);

    // The account's test titles.
    platform::Area gerados = aba.group(QStringLiteral("GBX_HomologBoletosGerados"), QStringLiteral("Boletos Gerados"), Arrange::Row,
                                       grow());
    GBX_HomologBoletosGerados = gerados.as<QGroupBox>();
    Q_BoletosHomolog = ui.query(QStringLiteral("Q_BoletosHomolog"), SqlTitulosHomologacao());
    DS_BoletosHomolog = ui.source(QStringLiteral("DS_BoletosHomolog"), Q_BoletosHomolog);
    Q_Obs_Banco = ui.query(QStringLiteral("Q_Obs_Banco"), boleto_issuing::SqlObservacaoBanco());
    Q_PlugBoleto = ui.query(QStringLiteral("Q_PlugBoleto"), SqlPlugBoletoHomologacao());
    CXG_BoletosGeradosHomolog = gerados.grid(QStringLiteral("CXG_BoletosGeradosHomolog"), DS_BoletosHomolog,
                                             {{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                                              {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                                              {QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("Esp")},
                                              {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número")},
                                              {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Favorecido")},
                                              {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                                              {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                              {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Criação")},
                                              {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário")}},
                                             grow());
    platform::Area botoesGerados = gerados.nested(Arrange::Column);
    B_VisualizaBoleto = botoesGerados.button(QStringLiteral("B_VisualizaBoleto"), QStringLiteral("Visualizar"), {},
                                             QStringLiteral("Visualizar Boleto"));
    B_DetalhesBoletoGerado = botoesGerados.button(QStringLiteral("B_DetalhesBoletoGerado"), QStringLiteral("Detalhes"), {},
                                                  QStringLiteral("Abre o título de teste selecionado nos Detalhes do Título a "
                                                                 "Receber, somente para consulta"));
    botoesGerados.stretch();

    PGC_Homolog = aba.tabs(QStringLiteral("PGC_Homolog"), grow());
    // Step 3: the remittance that carried the test titles.
    platform::Area remessa = aba.page(PGC_Homolog, QStringLiteral("TBS_HomologGerarRemessa"), QStringLiteral("Passo 3 - Gerar Remessa"),
                                      Arrange::Column);
    TBS_HomologGerarRemessa = remessa.widget();
    platform::Area p3 = remessa.panel(QStringLiteral("PNL_Passo3"), Arrange::GridCaptionsAbove);
    DBENumeroRemessa = p3.edit(QStringLiteral("DBENumeroRemessa"), campo("NUMERO_REMESSA"), QStringLiteral("Número Remessa"), at(1, 0));
    SpdB_GerarRemessa = p3.button(QStringLiteral("SpdB_GerarRemessa"), QStringLiteral("..."), at(1, 1));
    DBTArquivoRemessaGerado = Texto(p3, QStringLiteral("DBTArquivoRemessaGerado"), campo("NOME_ARQUIVO_REMESSA"), QStringLiteral("Arquivo"),
                                    at(1, 2));
    DBTArquivoRemessaGerado->setCursor(Qt::PointingHandCursor);
    DBT_DataRemessa = Texto(p3, QStringLiteral("DBT_DataRemessa"), campo("DATA_REMESSA"), QStringLiteral("Ultima Data Geração"), at(1, 3));
    DBT_UsuarioRemessa = Texto(p3, QStringLiteral("DBT_UsuarioRemessa"), campo("USUARIO_REMESSA"), QStringLiteral("Usuário"), at(1, 4));
    B_P3 = BotaoPasso(p3, QStringLiteral("B_P3"), 3, at(1, 5));
    B_GeraArquivoHomolog = p3.button(QStringLiteral("B_GeraArquivoHomolog"), QStringLiteral("Gerar Arquivo"), at(1, 6));
    B_GeraArquivoHomolog->setProperty(kBotaoBits, true);
    B_GeraArquivoHomolog->hide(); // the web service's test remittance: nothing shows it
    platform::Area salvarEm = p3.panel(QStringLiteral("Pn_SalvarEm"), Arrange::GridCaptionsAbove, at(2, 0, 1, 3));
    Pn_SalvarEm = salvarEm.widget();
    EDT_SalvarRemessaEm = salvarEm.lineEdit(QStringLiteral("EDT_SalvarRemessaEm"), QStringLiteral("Salvar Em"), at(1, 0));
    B_SalvarRemessaEm = salvarEm.button(QStringLiteral("B_SalvarRemessaEm"), QStringLiteral("..."), at(1, 1));
    salvarEm.stretchColumn(0);
    Pn_SalvarEm->hide();
    p3.stretchColumn(2);
    remessa.stretch();
    // Step 4: the bank's return of it.
    platform::Area retorno = aba.page(PGC_Homolog, QStringLiteral("TBS_HomologProcessarRetorno"),
                                      QStringLiteral("Passo 4 - Processar Retorno"), Arrange::Column);
    TBS_HomologProcessarRetorno = retorno.widget();
    platform::Area p4 = retorno.panel(QStringLiteral("PNL_Passo4TOP"), Arrange::GridCaptionsAbove);
    PNL_Passo4TOP = p4.widget();
    DBEdit_NumeroRetorno = p4.edit(QStringLiteral("DBEdit_NumeroRetorno"), campo("SEQUENCIAL_RETORNO"), QStringLiteral("Nº Retorno"), at(1, 0));
    DBEdit_NumeroRetorno->setEnabled(false);
    SpdB_ProcessarRetorno = p4.button(QStringLiteral("SpdB_ProcessarRetorno"), QStringLiteral("..."), at(1, 1));
    DBT_NomeArquivoRetorno = Texto(p4, QStringLiteral("DBT_NomeArquivoRetorno"), campo("NOME_ARQUIVO_RETORNO"), QStringLiteral("Nome do Arquivo"),
                                   at(1, 2));
    DBT_DataRetorno = Texto(p4, QStringLiteral("DBT_DataRetorno"), campo("DATA_RETORNO"), QStringLiteral("Data"), at(1, 3));
    B_P4 = BotaoPasso(p4, QStringLiteral("B_P4"), 4, at(1, 4));
    B_ImportarArquivoRetorno = p4.button(QStringLiteral("B_ImportarArquivoRetorno"), QStringLiteral("Importar Arquivo"), at(1, 5));
    B_ProcessarRetorno = p4.button(QStringLiteral("B_ProcessarRetorno"), QStringLiteral("Processar Retorno"), at(1, 6));
    for (QPushButton* b : {B_ImportarArquivoRetorno, B_ProcessarRetorno}) {
        b->setProperty(kBotaoBits, true);
        b->hide(); // the web service's import and the processing run: nothing shows them
    }
    p4.stretchColumn(2);
    // The company's returns of the bank, while the account has test titles, newest first.
    Q_Retorno = ui.query(QStringLiteral("Q_Retorno"), QStringLiteral(R"(
        SELECT r.*, b.nome AS nome_banco, cc.numero_conta
          FROM tulva_fin.retorno r
          JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
         WHERE r.codigo_empresa = :EMPRESA AND r.codigo_banco = :BANCO
           AND EXISTS (SELECT 1 FROM tulva_fin.titulo_receber t
                        WHERE t.homologacao = 1 AND t.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)
         ORDER BY r.data DESC, r.sequencial_retorno DESC)"));
    Q_Retorno->setCachedUpdates(true);
    auto* updRetorno = new platform::UpdateSql(this);
    updRetorno->setObjectName(QStringLiteral("UPDSQLRetorno"));
    updRetorno->insertSql = QStringLiteral(
        "INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_empresa, codigo_banco, nome_arquivo, data, sequencial_conta_corrente) "
        "VALUES (:SEQUENCIAL_RETORNO, :CODIGO_EMPRESA, :CODIGO_BANCO, :NOME_ARQUIVO, :DATA, :SEQUENCIAL_CONTA_CORRENTE)");
    Q_Retorno->setUpdateObject(updRetorno);
    Q_ProcessaRetorno = ui.query(QStringLiteral("Q_ProcessaRetorno"), QStringLiteral(R"(
        SELECT a.*, cc.nome, cc.layout_remessa, cc.layout_retorno,
               CASE a.situacao WHEN 'O' THEN 'OK' WHEN 'R' THEN 'REJEITADO' END AS desc_situacao,
               CASE a.conciliado WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS desc_conciliado,
               cl.razao_social, cl.codigo_cliente
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = a.sequencial_conta_corrente
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
          LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
         WHERE a.sequencial_retorno = :SEQUENCIAL_RETORNO
         ORDER BY a.linha, a.id_arquivo_retorno)"));
    // Edits of the lines stay in memory: nothing writes them back.
    Q_ProcessaRetorno->setCachedUpdates(true);
    Q_InfoRetorno = ui.query(QStringLiteral("Q_InfoRetorno"), QStringLiteral(R"(
        SELECT r.data, r.nome_arquivo, max(r.sequencial_retorno) OVER () AS retorno
          FROM tulva_fin.retorno r
         WHERE r.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)"));
    DS_ProcessaRetorno = ui.source(QStringLiteral("DS_ProcessaRetorno"), Q_ProcessaRetorno);
    CXG_ProcessarRetorno = retorno.grid(QStringLiteral("CXG_ProcessarRetorno"), DS_ProcessaRetorno,
                                        {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave Título")},
                                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título")},
                                         {QStringLiteral("DESC_CONCILIADO"), QStringLiteral("Conciliado")},
                                         {QStringLiteral("NUMERO_CONTA_CORRENTE"), QStringLiteral("Conta Corrente")},
                                         {QStringLiteral("NUMERO_AGENCIA"), QStringLiteral("Agência")},
                                         {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("Nosso Número")},
                                         {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente")},
                                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                                         {QStringLiteral("CODIGO_OCORRENCIA"), QStringLiteral("Ocorrência")},
                                         {QStringLiteral("DESCRICAO_OCORRENCIA"), QStringLiteral("Descrição Ocorrência")},
                                         {QStringLiteral("CARTEIRA_TITULO"), QStringLiteral("Carteira Título")}},
                                        grow());
    // Step 5: the term and finalising.
    platform::Area finalizar = aba.page(PGC_Homolog, QStringLiteral("TBS_HomologFinalizar"), QStringLiteral("Passo 5 - Finalizar Homologação"),
                                        Arrange::Column);
    TBS_HomologFinalizar = finalizar.widget();
    platform::Area termo = finalizar.group(QStringLiteral("GBX_Termo"), QStringLiteral("Termo de Responsabilidade"), Arrange::GridCaptionsAbove);
    GBX_Termo = termo.as<QGroupBox>();
    CHK_Termo = termo.checkBox(QStringLiteral("CHK_Termo"), campo("TERMO_RESPONSABILIDADE"),
                               QStringLiteral("Concordo que conferi atentamente todas as informações dessa tela, executei os Passos de 1 a "
                                              "5 da Homologação e obtive o retorno  da validação bem sucedida do Banco."),
                               at(0, 0, 1, 2));
    DBT_UsuarioTermo = Texto(termo, QStringLiteral("DBT_UsuarioTermo"), campo("USUARIO_TERMO"), QStringLiteral("Usuário"), at(2, 0));
    DBT_DataTermo = Texto(termo, QStringLiteral("DBT_DataTermo"), campo("DATA_TERMO"), QStringLiteral("Data"), at(2, 1));
    termo.stretchColumn(1);
    platform::Area fim = finalizar.group(QStringLiteral("GBX_Finalizar"), QStringLiteral("Finalizar"), Arrange::GridCaptionsAbove);
    GBX_Finalizar = fim.as<QGroupBox>();
    DBTDataFinalizar = Texto(fim, QStringLiteral("DBTDataFinalizar"), campo("DATA_HOMOLOG"), QStringLiteral("Data"), at(1, 0));
    DBTUsuarioFinalizar = Texto(fim, QStringLiteral("DBTUsuarioFinalizar"), campo("USUARIO_HOMOLOG"), QStringLiteral("Usuário"), at(1, 1));
    B_ExcluirTitulos = fim.button(QStringLiteral("B_ExcluirTitulos"), QStringLiteral("Excluir Títulos"), at(1, 2),
                                  QStringLiteral("Excluir Títulos de Teste"));
    B_ExcluirTitulos->setProperty(kBotaoBits, true);
    B_ExcluirTitulos->hide(); // no operation shows it: finalising deletes the test titles
    B_FinalizarHomolog = fim.button(QStringLiteral("B_FinalizarHomolog"), QStringLiteral("Finalizar Homologação"), at(1, 3));
    B_FinalizarHomolog->setProperty(kBotaoBits, true);
    fim.stretchColumn(1);
    finalizar.stretch();

    // The two pictures of the step buttons.
    RefreshGlyph = new QPushButton(this);
    RefreshGlyph->setObjectName(QStringLiteral("RefreshGlyph"));
    RefreshGlyph->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    RefreshGlyph->hide();
    CheckGlyph = new QPushButton(this);
    CheckGlyph->setObjectName(QStringLiteral("CheckGlyph"));
    CheckGlyph->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    CheckGlyph->hide();

    // Datasets' events.
    Q_BoletosHomolog->beforeOpen = [this](platform::Dataset&) {
        Q_BoletosHomolog->bind(QStringLiteral("EMPRESA"), lista_.Empresa());
        Q_BoletosHomolog->bind(QStringLiteral("CONTA"), SequencialCC);
        Q_BoletosHomolog->bind(QStringLiteral("ID_ESPECIE_COBRANCA"), especieLinha());
    };
    Q_BoletosHomolog->afterOpen = [this](platform::Dataset&) {
        Q_BoletosHomolog->field(QStringLiteral("VALOR")).displayFormat = QStringLiteral("#,##0.00");
    };
    Q_Retorno->beforeOpen = [this](platform::Dataset&) {
        Q_Retorno->bind(QStringLiteral("EMPRESA"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_Retorno->bind(QStringLiteral("BANCO"), CodigoBanco);
        Q_Retorno->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), SequencialCC);
    };
    Q_Retorno->beforeInsert = [this](platform::Dataset&) { DiretorioRetorno = Fn_DiretorioRetorno(linha().field(QStringLiteral("CODIGO_EMPRESA")).value()); };
    Q_Retorno->afterInsert = [this](platform::Dataset& d) {
        d.field(QStringLiteral("SEQUENCIAL_RETORNO")).setValue(frame::ProximoSequencial(banco(), QStringLiteral("TULVA_FIN.SQ_RETORNO")));
        d.field(QStringLiteral("CODIGO_EMPRESA")).setValue(lista_.Empresa());
        d.field(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco);
        d.field(QStringLiteral("DATA")).setValue(frame::DataServidor(banco()));
        d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(SequencialCC);
    };
    Q_Retorno->beforePost = [](platform::Dataset& d) {
        if (d.field(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().isEmpty()) d.field(QStringLiteral("NOME_ARQUIVO")).setValue(QStringLiteral("."));
    };
    Q_PlugBoleto->beforeOpen = [this](platform::Dataset&) {
        Q_PlugBoleto->bind(QStringLiteral("DATA_BASE"), QDate::currentDate());
        Q_PlugBoleto->bind(QStringLiteral("OPCAO_VALOR"), 0);
    };
    Q_Obs_Banco->beforeOpen = [this](platform::Dataset&) {
        Q_Obs_Banco->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), SequencialCC);
        Q_Obs_Banco->bind(QStringLiteral("BANCO"), CodigoBanco);
    };
    Q_InfoRetorno->beforeOpen = [this](platform::Dataset&) {
        Q_InfoRetorno->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), SequencialCC);
    };
    Q_ProcessaRetorno->beforeOpen = [this](platform::Dataset&) {
        Q_ProcessaRetorno->bind(QStringLiteral("SEQUENCIAL_RETORNO"), linha().field(QStringLiteral("SEQUENCIAL_RETORNO")).value());
    };

    // Wiring.
    ui.on(B_P1, [this] { B_P1Click(); });
    ui.on(B_P2, [this] { B_P2Click(); });
    ui.on(B_P3, [this] { B_P3Click(); });
    ui.on(B_P4, [this] { B_P4Click(); });
    CHK_Termo->onChange = [this](QWidget&) { CHK_TermoClick(); };
    ui.on(B_FinalizarHomolog, [this] { B_FinalizarHomologClick(); });
    ui.on(PGC_Homolog, &QTabWidget::currentChanged, [this] { PGC_HomologChange(); });
    ui.on(B_SalvarBoletosEm, [this] { B_SalvarBoletosEmClick(); });
    ui.on(B_GerarBoletos, [this] { B_GerarBoletosClick(); });
    ui.on(B_VisualizaBoleto, [this] { B_VisualizaBoletoClick(); });
    ui.on(B_DetalhesBoletoGerado, [this] { B_DetalhesBoletoGeradoClick(); });
    ui.on(B_ExcluirTitulos, [this] { B_ExcluirTitulosClick(); });
    ui.on(SpdB_GerarRemessa, [this] { SpdB_GerarRemessaClick(); });
    ui.on(SpdB_ProcessarRetorno, [this] { SpdB_ProcessarRetornoClick(); });
    ui.on(B_Sync, [this] { B_SyncClick(); });
    ui.on(B_GeraArquivoHomolog, [this] { B_GeraArquivoHomologClick(); });
    ui.on(B_SalvarRemessaEm, [this] { B_SalvarRemessaEmClick(); });
    ui.on(B_ImportarArquivoRetorno, [this] { B_ImportarArquivoRetornoClick(); });
    ui.on(B_ProcessarRetorno, [this] { B_ProcessarRetornoClick(); });
    for (platform::DBEdit* texto : {DBTArquivoRemessaGerado, DBTArquivoSync}) texto->installEventFilter(this);
}

QVariant TF_ParametrosCobrancaDetalhe::especieLinha() const { return linha().field(QStringLiteral("CODIGO_CONVENIO")).value(); }

void TF_ParametrosCobrancaDetalhe::gravaLinha()
{
    if (!Editando()) linha().edit();
    Grava();
    linha().edit();
}

void TF_ParametrosCobrancaDetalhe::reabreBoletosHomolog()
{
    Q_BoletosHomolog->close();
    Q_BoletosHomolog->open();
}

void TF_ParametrosCobrancaDetalhe::reabreProcessaRetorno()
{
    Q_ProcessaRetorno->close();
    Q_ProcessaRetorno->open();
}

// ---------------------------------------------------------------------------------------------
// The step rules on the row.

bool TF_ParametrosCobrancaDetalhe::Fn_PassoHabilitado(int n) const { return PassoHabilitado(PassosHomologacao::Da(linha()), n); }

bool TF_ParametrosCobrancaDetalhe::Fn_PassosConcluidos() const { return PassosConcluidos(PassosHomologacao::Da(linha())); }

bool TF_ParametrosCobrancaDetalhe::Fn_PodeFinalizarHomologacao() { return PodeFinalizarHomologacao(banco(), linha(), Usuario_admin); }

// ---------------------------------------------------------------------------------------------
// Recording.

void TF_ParametrosCobrancaDetalhe::Pr_MarcaPasso(int n, const QString& modo)
{
    if (!Editando()) return;
    MarcaPasso(linha(), n, modo == u"C", frame::UsuarioBanco(banco()), QDateTime::currentDateTime());
    Grava();
    linha().edit();
}

void TF_ParametrosCobrancaDetalhe::Pr_GravaTermo(bool aceito)
{
    gravaLinha();
    MarcaTermo(linha(), aceito, frame::UsuarioBanco(banco()), QDateTime::currentDateTime());
    gravaLinha();
}

void TF_ParametrosCobrancaDetalhe::Pr_GravaHomologacao(int valor)
{
    gravaLinha();
    MarcaHomologacao(linha(), valor, frame::UsuarioBanco(banco()), QDateTime::currentDateTime());
    gravaLinha();
    if (valor != 1) Pr_GravaTermo(false);
    Pr_AtualizaHomologacaoBoleto(valor, linha().field(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat(),
                                 linha().field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat());
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaHomologacaoBoleto(int valor, double especie, double conta)
{
    AtualizaHomologacaoBoleto(banco(), valor, especie, conta);
}

void TF_ParametrosCobrancaDetalhe::Pr_AlternaPasso(int n, QPushButton* botao)
{
    lista_.VerificaMensagemGerarObservacaoPadraoVariaveis = false;
    const platform::Field& passo = linha().field(QStringLiteral("PASSO%1").arg(n));
    if (!passo.isNull() && passo.asInteger() != 0) {
        Pr_MarcaPasso(n, QStringLiteral("D"));
        Pr_AtualizaBotoesPassos();
        Pr_HabilitaAreaPasso(n, true);
        Pr_DesabilitaPassosSeguintes(n);
    } else {
        Pr_MarcaPasso(n, QStringLiteral("C"));
        Pr_AtualizaBotoesPassos();
        Pr_HabilitaAreaPasso(n, false);
    }
    if (n != 5) Pr_AtualizaGlifoPasso(botao);
    PNL_Top->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Step buttons.

void TF_ParametrosCobrancaDetalhe::B_P1Click()
{
    if (FBadSync && PassosHomologacao::Da(linha()).passo[1] == 0
        && platform::Messages::padrao(QStringLiteral("O Primeiro Passo não foi concluído com sucesso! Deseja mesmo continuar?"),
                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        platform::abortSilently();
    Pr_AlternaPasso(1, B_P1);
}

void TF_ParametrosCobrancaDetalhe::B_P2Click() { Pr_AlternaPasso(2, B_P2); }

void TF_ParametrosCobrancaDetalhe::B_P3Click()
{
    if (linha().field(QStringLiteral("SEQUENCIAL_REMESSA")).asString().trimmed().isEmpty()
        && PassosHomologacao::Da(linha()).passo[3] == 0) {
        platform::Messages::padrao(QStringLiteral("Por Favor, informe o Número da Remessa!"), QMessageBox::Warning);
        if (DBENumeroRemessa->isEnabled() && DBENumeroRemessa->isVisible()) DBENumeroRemessa->setFocus();
        platform::abortSilently();
    }
    Pr_AlternaPasso(3, B_P3);
}

void TF_ParametrosCobrancaDetalhe::B_P4Click() { Pr_AlternaPasso(4, B_P4); }

// ---------------------------------------------------------------------------------------------
// Step areas and buttons.

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaAreaPasso(int n, bool habilitado)
{
    switch (n) {
    case 1:
        Pr_HabilitaGrupo(GBX_HomologSync, habilitado);
        B_P1->setEnabled(PassosHomologacao::Da(linha()).plugBoleto());
        break;
    case 2:
        Pr_HabilitaGrupo(GBX_HomologGerarBoletos, habilitado);
        B_P2->setEnabled(true);
        break;
    case 3:
        Pr_HabilitaAba(TBS_HomologGerarRemessa, habilitado);
        B_P3->setEnabled(true);
        break;
    case 4:
        Pr_HabilitaAba(TBS_HomologProcessarRetorno, habilitado);
        PNL_Passo4TOP->setEnabled(true);
        B_P4->setEnabled(true);
        break;
    default: break;
    }
}

void TF_ParametrosCobrancaDetalhe::Pr_DesabilitaPassosSeguintes(int n)
{
    if (n == 1) Pr_HabilitaBotoes({B_P2, B_P3, B_P4}, false);
    else if (n == 2) Pr_HabilitaBotoes({B_P3, B_P4}, false);
    else if (n == 3) Pr_HabilitaBotoes({B_P4}, false);
}

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaBotoes(const QList<QWidget*>& botoes, bool habilitado)
{
    for (QWidget* b : botoes) b->setEnabled(habilitado);
}

void TF_ParametrosCobrancaDetalhe::Pr_HabilitaAba(QWidget* pagina, bool habilitado)
{
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        if (BotaoBits(w)) continue;
        const bool naPagina = w->parentWidget() == pagina;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            if (!naPagina) w->setEnabled(habilitado);
            // The data-aware texts only follow; edits also take the colour.
            if (!e->isReadOnly()) Colore(w, habilitado);
        } else if (!naPagina && (qobject_cast<QPushButton*>(w) || qobject_cast<platform::DBCheckBox*>(w))) {
            w->setEnabled(habilitado);
        }
    }
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaBotoesPassos()
{
    const PassosHomologacao p = PassosHomologacao::Da(linha());
    const int* s = p.passo;
    B_P1->setEnabled(p.plugBoleto() && s[1] == 0);
    B_P2->setEnabled(s[2] == 1 && s[3] == 0);
    B_P3->setEnabled(s[2] == 1 && s[3] == 0 && p.homologada == 0);
    B_P4->setEnabled(s[3] == 1 && s[4] == 0 && s[5] == 0 && p.homologada == 0);
    CHK_Termo->setEnabled(s[4] == 1);
    Pr_AtualizaAreasPassos();
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaAreasPassos()
{
    const PassosHomologacao p = PassosHomologacao::Da(linha());
    const int* s = p.passo;
    // Here an empty type counts as the web service's, as the areas have always read it.
    Pr_HabilitaGrupo(GBX_HomologGerarBoletos, p.tipoRemessa == u"TM" || s[1] == 1);
    B_ImportarArquivoRetorno->setEnabled(s[3] == 1);
    B_ProcessarRetorno->setEnabled(s[3] == 1);
    Pr_HabilitaGrupo(GBX_Termo, s[4] == 1);
    const bool salvarEm = s[2] == 0 && s[3] == 0;
    B_SalvarBoletosEm->setEnabled(salvarEm);
    EDT_SalvarBoletosEm->setEnabled(salvarEm);
    Colore(EDT_SalvarBoletosEm, salvarEm);
    B_GerarBoletos->setEnabled(salvarEm);
    Pr_HabilitaAba(TBS_HomologGerarRemessa, s[2] == 1 && s[3] == 0);
    if (s[1] == 1) {
        Pr_HabilitaGrupo(GBX_HomologSync, false);
        B_P1->setEnabled(Fn_PassoHabilitado(1));
        Pr_HabilitaGrupo(GBX_HomologGerarBoletos, true);
        B_P2->setEnabled(Fn_PassoHabilitado(2));
    }
    if (s[2] == 1) {
        Pr_HabilitaGrupo(GBX_HomologGerarBoletos, false);
        B_P2->setEnabled(Fn_PassoHabilitado(2));
        Pr_HabilitaAba(TBS_HomologGerarRemessa, s[3] == 0);
        B_P3->setEnabled(Fn_PassoHabilitado(3));
        B_P4->setEnabled(Fn_PassoHabilitado(4));
    }
    if (s[3] == 1) {
        B_P3->setEnabled(Fn_PassoHabilitado(3));
        Pr_HabilitaAba(TBS_HomologProcessarRetorno, true);
        B_P4->setEnabled(Fn_PassoHabilitado(4));
    }
    if (s[4] == 1) {
        B_ImportarArquivoRetorno->setEnabled(false);
        B_ProcessarRetorno->setEnabled(false);
        B_P3->setEnabled(Fn_PassoHabilitado(3));
        B_P4->setEnabled(Fn_PassoHabilitado(4));
    }
    GBX_HomologGerarBoletos->setEnabled(true);
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaGlifoPasso(QPushButton* botao)
{
    const int n = botao->property("tag").toInt();
    const bool feito = PassosHomologacao::Da(linha()).passo[n] == 1;
    botao->setIcon(feito ? RefreshGlyph->icon() : CheckGlyph->icon());
    botao->setText({});
    botao->setToolTip(feito ? QStringLiteral("Desfazer passo %1.").arg(n) : QStringLiteral("Passo %1 concluído com sucesso!").arg(n));
    botao->repaint();
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaGlifosPassos()
{
    for (QPushButton* b : {B_P1, B_P2, B_P3, B_P4}) Pr_AtualizaGlifoPasso(b);
}

void TF_ParametrosCobrancaDetalhe::Pr_AtualizaBotaoFinalizar()
{
    if (PassosHomologacao::Da(linha()).homologada != 1) {
        B_FinalizarHomolog->setText(QStringLiteral("Finalizar Homologação"));
        CHK_Termo->setEnabled(true);
        return;
    }
    Pr_HabilitaCampos(this, false, false);
    B_Sair->setEnabled(true);
    CHK_Termo->setEnabled(false);
    B_FinalizarHomolog->setEnabled(Fn_PodeFinalizarHomologacao());
    B_FinalizarHomolog->setText(QStringLiteral("Desfazer Homologação"));
}

// ---------------------------------------------------------------------------------------------
// Entering the tab and changing its pages.

void TF_ParametrosCobrancaDetalhe::Pr_PreparaAbaHomologacao()
{
    PassosHomologacao p = PassosHomologacao::Da(linha());
    if (p.homologada != 1 && Editando() && linha().rowChanged()) gravaLinha();
    Pr_AtualizaAreasPassos();
    if (p.passo[1] == 0) Pr_AtualizaBotoesPassos();
    FBadSync = linha().field(QStringLiteral("DATA_SINCRONIZACAO")).isNull();
    p = PassosHomologacao::Da(linha());
    if (!p.plugBoleto()) {
        B_Sync->setEnabled(false);
        B_P1->setEnabled(false);
    } else {
        B_Sync->setEnabled(p.passo[1] == 0 && p.passo[2] == 0 && p.homologada == 0);
    }
    PGC_Homolog->setCurrentIndex(0);
    B_ExcluirTitulos->setEnabled(CHK_Termo->isChecked() && Fn_PassosConcluidos());
    B_FinalizarHomolog->setEnabled(Fn_PodeFinalizarHomologacao());
    Pr_AtualizaBotaoFinalizar();
}

void TF_ParametrosCobrancaDetalhe::PGC_HomologChange()
{
    const PassosHomologacao p = PassosHomologacao::Da(linha());
    const int* s = p.passo;
    QWidget* pagina = PGC_Homolog->currentWidget();
    if (pagina == TBS_HomologGerarRemessa) {
        Pr_HabilitaAba(TBS_HomologGerarRemessa, s[2] == 1 && s[3] == 0 && p.homologada == 0);
        B_P3->setEnabled(Fn_PassoHabilitado(3));
    } else if (pagina == TBS_HomologProcessarRetorno) {
        // The returns as they stand now: the import works on the current one of Q_Retorno.
        Q_Retorno->close();
        Q_Retorno->open();
        reabreProcessaRetorno();
        Q_InfoRetorno->close();
        Q_InfoRetorno->open();
        Pr_HabilitaAba(TBS_HomologProcessarRetorno, s[3] == 1 && s[4] == 0);
        B_P4->setEnabled(Fn_PassoHabilitado(4));
    } else if (pagina == TBS_HomologFinalizar) {
        CHK_Termo->setEnabled(s[4] == 1 && p.homologada == 0);
        const bool termo = p.termo == 1;
        DBT_UsuarioTermo->setEnabled(termo && p.homologada == 0);
        DBT_DataTermo->setEnabled(termo && p.homologada == 0);
        GBX_Finalizar->setEnabled(termo || p.homologada == 1);
        DBTUsuarioFinalizar->setEnabled(GBX_Finalizar->isEnabled() && p.homologada == 0);
        DBTDataFinalizar->setEnabled(GBX_Finalizar->isEnabled() && p.homologada == 0);
        B_ExcluirTitulos->setEnabled(!Q_BoletosHomolog->isEmpty() && p.homologada == 1);
        B_FinalizarHomolog->setEnabled(Fn_PodeFinalizarHomologacao());
    }
}

// ---------------------------------------------------------------------------------------------
// The term and finalising.

void TF_ParametrosCobrancaDetalhe::CHK_TermoClick()
{
    const bool marcado = CHK_Termo->isChecked();
    Pr_GravaTermo(marcado);
    const bool podeFinalizar = marcado && Fn_PassosConcluidos();
    B_FinalizarHomolog->setEnabled(podeFinalizar);
    GBX_Finalizar->setEnabled(podeFinalizar);
    B_ExcluirTitulos->setEnabled(podeFinalizar && Q_BoletosHomolog->active() && !Q_BoletosHomolog->isEmpty());
}

void TF_ParametrosCobrancaDetalhe::B_FinalizarHomologClick()
{
    lista_.VerificaMensagemGerarObservacaoPadraoVariaveis = false;
    SituacaoHomolocacao = PassosHomologacao::Da(linha()).homologada != 0;
    const auto cauda = [this] {
        gravaLinha();
        const PassosHomologacao p = PassosHomologacao::Da(linha());
        GBX_Finalizar->setEnabled(true);
        B_FinalizarHomolog->setEnabled(Fn_PodeFinalizarHomologacao());
        CHK_Termo->setEnabled(p.passo[4] == 1 && p.homologada == 0);
        B_Sync->setEnabled(p.plugBoleto() && p.passo[1] == 0 && p.passo[2] == 0 && p.homologada == 0);
        SituacaoHomolocacao = false;
        B_ExcluirTitulos->setEnabled(Q_BoletosHomolog->active() && !Q_BoletosHomolog->isEmpty() && p.homologada == 1);
    };
    try {
        gravaLinha();
        F_Login_Homologacao = new TF_Login_Homologacao(banco(), this);
        const std::unique_ptr<TF_Login_Homologacao> login(F_Login_Homologacao.data());
        const bool confirmado = platform::Dialogs::exec(*login) == QDialog::Accepted;
        if (confirmado) {
            // Everything finalising (or undoing) writes is one unit: the row's saves, the boleto
            // homologation record and the removal of the test titles stand or fall together.
            const double chave = linha().field(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA")).asFloat();
            platform::Transaction unidade(banco());
            try {
                if (PassosHomologacao::Da(linha()).homologada == 0) {
                    Pr_GravaHomologacao(1);
                    gravaLinha();
                    Pr_HabilitaCampos(this, false, false);
                    CHK_Termo->setEnabled(false);
                    B_Sair->setEnabled(true);
                    B_FinalizarHomolog->setText(QStringLiteral("Desfazer Homologação"));
                    const bool concluidos = CHK_Termo->isChecked() && Fn_PassosConcluidos();
                    for (QWidget* w : std::initializer_list<QWidget*>{B_ExcluirTitulos, DBT_UsuarioTermo, DBT_DataTermo,
                                                                      DBTUsuarioFinalizar, DBTDataFinalizar})
                        w->setEnabled(concluidos);
                    if (PassosHomologacao::Da(linha()).passo[5] == 0) Pr_AlternaPasso(5, B_FinalizarHomolog);
                    B_ExcluirTitulosClick();
                } else {
                    Pr_GravaHomologacao(0);
                    gravaLinha();
                    Pr_HabilitaCampos(this, true, true);
                    CHK_Termo->setEnabled(true);
                    EDT_ContaCorrente->setEnabled(false);
                    Colore(EDT_ContaCorrente, false);
                    B_FinalizarHomolog->setText(QStringLiteral("Finalizar Homologação"));
                    if (PassosHomologacao::Da(linha()).passo[5] == 1) Pr_AlternaPasso(5, B_FinalizarHomolog);
                    const PassosHomologacao p = PassosHomologacao::Da(linha());
                    const bool salvarEm = p.passo[2] == 0 && p.passo[3] == 0;
                    B_SalvarBoletosEm->setEnabled(salvarEm);
                    EDT_SalvarBoletosEm->setEnabled(salvarEm);
                    Colore(EDT_SalvarBoletosEm, salvarEm);
                    B_GerarBoletos->setEnabled(salvarEm);
                }
                unidade.commit();
            } catch (...) {
                unidade.rollback();
                // The row and the lists show again what the database kept.
                lista_.RelocalizaLinha(chave);
                if (!Editando()) linha().edit();
                reabreBoletosHomolog();
                throw;
            }
        }
    } catch (...) {
        F_Login_Homologacao.clear();
        SituacaoHomolocacao = false;
        throw;
    }
    F_Login_Homologacao.clear();
    cauda();
}

// ---------------------------------------------------------------------------------------------
// Step 2: the test titles and their boletos.

void TF_ParametrosCobrancaDetalhe::B_SalvarBoletosEmClick()
{
    const QString escolhido = platform::Dialogs::saveFileName(this, QStringLiteral("Salvar Em"), QStringLiteral("boletosHomolog.pdf"),
                                                              QStringLiteral("pdf (*.pdf)"));
    if (escolhido.isEmpty()) return;
    EDT_SalvarBoletosEm->setText(QDir::toNativeSeparators(QFileInfo(escolhido).absolutePath()) + QDir::separator());
}

void TF_ParametrosCobrancaDetalhe::Pr_ValidaParametrosHomologacao()
{
    const QString falta = ParametroHomologacaoAusente(*lista_.Q_ParametrosGerais);
    if (falta.isEmpty()) return;
    platform::Messages::padrao(falta, QMessageBox::Warning);
    platform::abortSilently();
}

void TF_ParametrosCobrancaDetalhe::B_GerarBoletosClick()
{
    Pr_ValidaParametrosHomologacao();
    const QString pasta = EDT_SalvarBoletosEm->text().trimmed();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        platform::Messages::padrao(QStringLiteral("Caminho para salvar boletos vazio ou não existente. Por Favor, Verifique."),
                                   QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".::Atenção::."));
        platform::abortSilently();
    }
    Q_BoletosHomolog->close();
    try {
        Pr_GeraBoletosHomologacao(lista_.Q_ParametrosGerais->field(QStringLiteral("QT_TITULOS_HOMOLOG")).asInteger());
    } catch (...) {
        Q_BoletosHomolog->open();
        throw;
    }
    Q_BoletosHomolog->open();
}

void TF_ParametrosCobrancaDetalhe::Pr_GeraBoletosHomologacao(int quantidade)
{
    GeracaoTitulosHomologacao g;
    g.empresa = lista_.Empresa();
    g.conta = &linha();
    g.gerais = lista_.Q_ParametrosGerais;
    g.quantidade = quantidade;
    g.hoje = QDate::currentDate();
    g.sorteio = SorteioValores;
    const QList<double> novos = GeraTitulosHomologacao(banco(), g);

    if (DBCMB_TipoConta->currentIndex() != 0) {
        Pr_GeraBoletosPlugBoleto();
        return;
    }
    // The system's own boleto engine issues the boletos of the titles under key 10 and stores
    // them. With none made (a quantity of 0) it has nothing to issue and would stop the run with
    // its refusal of an empty selection: the earlier titles' stored boletos are written all the same.
    if (novos.isEmpty()) {
        frame::LimpaClausulaIn(banco(), 10);
        Pr_SalvaBoletosHomologacao();
        return;
    }
    auto boletos = std::make_unique<boleto_issuing::TF_eDocImpressaoBoleto>(this);
    try {
        boletos->Empresa = lista_.Empresa().toDouble();
        boletos->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, QDate::currentDate(), QStringLiteral("Boleto p/ Homologação"),
                             false, true, false);
    } catch (...) {
        frame::LimpaClausulaIn(banco(), 10);
        throw;
    }
    frame::LimpaClausulaIn(banco(), 10);
    boletos.reset();
    Pr_SalvaBoletosHomologacao();
}

void TF_ParametrosCobrancaDetalhe::Pr_SalvaBoletosHomologacao()
{
    const QString pasta = EDT_SalvarBoletosEm->text();
    SalvaBoletosHomologacao(banco(), lista_.Empresa(), especieLinha(), SequencialCC, pasta, QDate::currentDate());
    // Said once every file is written: a failure above is reported by its own message.
    platform::Messages::padrao(QStringLiteral("Boletos salvos em: ") + pasta, QMessageBox::Information);
}

void TF_ParametrosCobrancaDetalhe::Pr_GeraBoletosPlugBoleto()
{
    // Every test title of the account, the earlier ones too (all of them when none was made
    // now), goes to the service: Q_PlugBoleto over them, under key 66.
    frame::LimpaClausulaIn(banco(), 66);
    banco().execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 66, t.sequencial_titulo_receber FROM (%1) t")
                        .arg(SqlTitulosHomologacao()),
                    {{QStringLiteral("EMPRESA"), lista_.Empresa()}, {QStringLiteral("CONTA"), SequencialCC},
                     {QStringLiteral("ID_ESPECIE_COBRANCA"), especieLinha()}});
    Q_PlugBoleto->close();
    Q_PlugBoleto->open();
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    Q_Obs_Banco->close();
    Q_Obs_Banco->open();
    boleto_web::IncluirBoletosPlugBoleto(cliente, banco(), *Q_PlugBoleto, Q_Obs_Banco, nullptr);
    frame::LimpaClausulaIn(banco(), 10);
    B_P2->setEnabled(true);
    // Their PDFs, each stored with its title, then one PDF of them all into the folder.
    reabreBoletosHomolog();
    platform::Query solicita(frame::DataModule_Library->Data_Base);
    solicita.setSql(QStringLiteral("SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto FROM (%1) t")
                        .arg(SqlTitulosHomologacao()));
    solicita.bind(QStringLiteral("EMPRESA"), lista_.Empresa());
    solicita.bind(QStringLiteral("CONTA"), SequencialCC);
    solicita.bind(QStringLiteral("ID_ESPECIE_COBRANCA"), especieLinha());
    solicita.open();
    boleto_web::GerarPDFBoletoPlugBoleto(cliente, banco(), solicita, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), {});
    solicita.first();
    boleto_web::ImprimirBoletosPlugBoleto(cliente, solicita, {}, nullptr, EDT_SalvarBoletosEm->text());
}

void TF_ParametrosCobrancaDetalhe::B_SalvarRemessaEmClick()
{
    const QString escolhido = platform::Dialogs::saveFileName(this, QStringLiteral("Salvar Em"), QStringLiteral("REMESSA.REM"),
                                                              QStringLiteral("REM (*.REM)"));
    if (escolhido.isEmpty()) return;
    EDT_SalvarRemessaEm->setText(QDir::toNativeSeparators(QFileInfo(escolhido).absolutePath()) + QDir::separator());
}

double TF_ParametrosCobrancaDetalhe::Pr_GeraRemessaHomologacao(double numero)
{
    const double chave = frame::ProximoSequencial(banco(), QStringLiteral("TULVA_FIN.SQ_REMESSA"));
    // A number already taken by the account becomes its next free one (the remittances' numbering).
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, data, numero_remessa, usuario,
                                       sequencial_conta_corrente, situacao)
        VALUES (:chave, :empresa, :banco, localtimestamp(0), :numero, tulva.usuario_banco(), :conta, 'G'))"),
                    {{QStringLiteral("chave"), chave}, {QStringLiteral("empresa"), lista_.Empresa()}, {QStringLiteral("banco"), CodigoBanco},
                     {QStringLiteral("numero"), numero}, {QStringLiteral("conta"), SequencialCC}});
    Pr_VinculaInstrucoesRemessa(chave);
    return chave;
}

void TF_ParametrosCobrancaDetalhe::Pr_VinculaInstrucoesRemessa(double remessa)
{
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_fin.instrucao_titulo SET sequencial_remessa = :remessa
         WHERE sequencial_titulo_receber IN (SELECT t.sequencial_titulo_receber FROM (%1) t))")
                        .arg(SqlTitulosHomologacao()),
                    {{QStringLiteral("remessa"), remessa}, {QStringLiteral("EMPRESA"), lista_.Empresa()}, {QStringLiteral("CONTA"), SequencialCC},
                     {QStringLiteral("ID_ESPECIE_COBRANCA"), especieLinha()}});
}

void TF_ParametrosCobrancaDetalhe::B_GeraArquivoHomologClick()
{
    if (DBCMB_TipoConta->currentIndex() != 1) return;
    const QString pasta = EDT_SalvarRemessaEm->text().trimmed();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        platform::Messages::padrao(QStringLiteral("Caminho para salvar remessa vazio ou não existente. Por Favor, Verifique."),
                                   QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".::Atenção::."));
        platform::abortSilently();
    }
    // The account's newest remittance number; the numbering gives the new one the next free.
    const QString ultima = UltimaRemessaConta(banco(), lista_.Empresa(), SequencialCC);
    const double remessa = Pr_GeraRemessaHomologacao(ultima.isEmpty() ? 1 : ultima.toDouble());
    reabreBoletosHomolog();
    QStringList ids;
    for (Q_BoletosHomolog->first(); !Q_BoletosHomolog->eof(); Q_BoletosHomolog->next())
        ids << Q_BoletosHomolog->field(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).asString();
    try {
        const int tipo = CMB_TipoRemessa->currentIndex();
        if (tipo == 0 || tipo == 1) {
            frame::PassoCobranca passo;
            boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
            boleto_web::PlugBoletoEnviaRemessa(cliente, passo.conexao(), ids, static_cast<qint64>(remessa), lista_.Empresa().toInt(),
                                               tipo == 0 ? boleto_web::ModoRemessaPlugBoleto::Manual
                                                         : boleto_web::ModoRemessaPlugBoleto::Automatico,
                                               pasta);
        }
    } catch (...) {
        B_P3->setEnabled(Fn_PassoHabilitado(3));
        throw;
    }
    B_P3->setEnabled(Fn_PassoHabilitado(3));
}

bool TF_ParametrosCobrancaDetalhe::Fn_BoletoGerado(double titulo)
{
    return !banco()
                .scalar(QStringLiteral("SELECT 1 FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :titulo "
                                       "AND nome_arquivo IS NOT NULL LIMIT 1"),
                        {{QStringLiteral("titulo"), titulo}})
                .isNull();
}

void TF_ParametrosCobrancaDetalhe::B_VisualizaBoletoClick()
{
    const bool temLinha = Q_BoletosHomolog->active() && !Q_BoletosHomolog->isEmpty();
    const double titulo = temLinha ? Q_BoletosHomolog->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat() : 0;
    if (!temLinha || !Fn_BoletoGerado(titulo)) {
        platform::Messages::padrao(QStringLiteral("Não existem boletos para serem visualizados."), QMessageBox::Critical);
        platform::abortSilently();
    }
    boleto_issuing::TF_eDocImpressaoBoleto boletos(this);
    boletos.Empresa = lista_.Empresa().toDouble();
    boleto_issuing::ImprimeBoletoGerado(banco(), titulo, true);
}

void TF_ParametrosCobrancaDetalhe::B_DetalhesBoletoGeradoClick()
{
    if (!Q_BoletosHomolog->active() || Q_BoletosHomolog->isEmpty()) return;
    // A titles list of its own on the one test title, shown read-only and released after.
    auto titulos = std::make_unique<receivables::TF_Titulo_Receber_Novo>(this);
    platform::Query& q = *titulos->Q_Titulo_Receber;
    q.close();
    receivables::DefineParametrosTitulos(q, lista_.Empresa().toDouble(),
                                         Q_BoletosHomolog->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value().toDouble(), true,
                                         true, true);
    q.open();
    titulos->consulta = true;
    titulos->ConsultaParametrosCobranca = true;
    receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe = *titulos->Detalhe;
    frame::HabilitaEdicao(detalhe.Corpo, false);
    detalhe.Novo1->setVisible(false);
    detalhe.Grava1->setVisible(false);
    detalhe.EscondeBotao(detalhe.B_GerarParcelas);
    detalhe.RG_Origem->setEnabled(false);
    titulos->B_AlteraClick();
}

void TF_ParametrosCobrancaDetalhe::B_ExcluirTitulosClick()
{
    if (Q_BoletosHomolog->active() && !Q_BoletosHomolog->isEmpty()) {
        DesvinculaInstrucoesHomologacao(banco(), linha().field(QStringLiteral("SEQUENCIAL_REMESSA")).value(),
                                        linha().field(QStringLiteral("ID_ESPECIE_COBRANCA")).value(), SequencialCC);
        // The account's own key: its test titles are found by it also when they were issued on
        // its correspondent account.
        ExcluiTitulosHomologacao(banco(), linha().field(QStringLiteral("ID_ESPECIE_COBRANCA")).value(), SequencialCC);
        reabreBoletosHomolog();
        reabreProcessaRetorno();
    }
    B_ExcluirTitulos->setEnabled(!Q_BoletosHomolog->isEmpty() && PassosHomologacao::Da(linha()).homologada == 1);
}

// ---------------------------------------------------------------------------------------------
// Step 3: the remittance.

void TF_ParametrosCobrancaDetalhe::SpdB_GerarRemessaClick()
{
    QVariant numero;
    frame::F_PesquisaGlobal5->Open(SqlRemessasHomologacao(),
                                   {{QStringLiteral("EMPRESA"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value()},
                                    {QStringLiteral("CONTA"), linha().field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()},
                                    {QStringLiteral("ESPECIE"), linha().field(QStringLiteral("ID_ESPECIE_COBRANCA")).value()}},
                                   2, numero, frame::pgWordSearch, 2, 2);
    if (numero.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("NUMERO_REMESSA")).setValue(numero);
    DBENumeroRemessaExit();
}

void TF_ParametrosCobrancaDetalhe::DBTArquivoRemessaGeradoClick()
{
    if (CMB_TipoRemessa->currentIndex() == 1) {
        platform::Messages::padrao(QStringLiteral("Arquivo de Remessa para PlugBoleto Automático não está disponível."),
                                   QMessageBox::Information);
        platform::abortSilently();
    }
    // The remittance the row chose in step 3, whose file name the label shows.
    const platform::Result r = banco().exec(
        QStringLiteral("SELECT arquivo, nome_arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = :remessa"),
        {{QStringLiteral("remessa"), linha().field(QStringLiteral("SEQUENCIAL_REMESSA")).value()}});
    if (r.rowCount() == 0 || r.value(0, 0).toString().isEmpty()) return;
    try {
        const QString arquivo = frame::GravaDocumentoPrivado(r.value(0, 1).toString(), r.value(0, 0).toString().toUtf8(), QStringLiteral(".txt"));
        if (!frame::AbreArquivo(arquivo)) throw platform::Error(arquivo);
    } catch (const std::exception&) {
        throw platform::Error(QStringLiteral("Erro ao Abrir o Arquivo de Remessa!"));
    }
}

// ---------------------------------------------------------------------------------------------
// Step 4: the return.

void TF_ParametrosCobrancaDetalhe::SpdB_ProcessarRetornoClick()
{
    QVariant retorno;
    frame::F_PesquisaGlobal5->Open(QStringLiteral(R"(
        SELECT r.sequencial_retorno AS "Número Retorno", r.data AS "Data"
          FROM tulva_fin.retorno r
         WHERE r.codigo_empresa = :EMPRESA
           AND tulva.so_numero(r.nome_arquivo) <> ''
           AND EXISTS (SELECT 1 FROM tulva_fin.arquivo_retorno a
                        WHERE a.sequencial_retorno = r.sequencial_retorno AND a.sequencial_conta_corrente = :CONTA)
         ORDER BY r.data DESC)"),
                                   {{QStringLiteral("EMPRESA"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value()},
                                    {QStringLiteral("CONTA"), linha().field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()}},
                                   1, retorno, frame::pgWordSearch, 2, 2);
    if (retorno.isNull()) return;
    if (!Editando()) linha().edit();
    linha().field(QStringLiteral("SEQUENCIAL_RETORNO")).setValue(retorno);
    DBEdit_NumeroRetornoExit();
}

QString TF_ParametrosCobrancaDetalhe::Fn_DiretorioRetorno(const QVariant& empresa)
{
    const QVariant v = banco().scalar(QStringLiteral("SELECT diretorio_retorno FROM tulva_fin.parametros WHERE codigo_empresa = :empresa"),
                                      {{QStringLiteral("empresa"), empresa}});
    return v.isNull() ? QString() : v.toString();
}

void TF_ParametrosCobrancaDetalhe::Pr_GravaDiretorioRetorno(const QString& diretorio, const QVariant& empresa)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET diretorio_retorno = :diretorio WHERE codigo_empresa = :empresa"),
                    {{QStringLiteral("diretorio"), diretorio}, {QStringLiteral("empresa"), empresa}});
    DiretorioRetorno = diretorio;
}

void TF_ParametrosCobrancaDetalhe::Pr_GravaNomeArquivoRetorno(const QString& nome, const QVariant& retorno)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.retorno SET nome_arquivo = :nome WHERE sequencial_retorno = :retorno"),
                    {{QStringLiteral("nome"), nome}, {QStringLiteral("retorno"), retorno}});
}

void TF_ParametrosCobrancaDetalhe::Pr_GravaSituacaoPlugBoleto(const QVariant& retorno)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.retorno SET situacao_plugboleto = 'Processado' WHERE sequencial_retorno = :retorno"),
                    {{QStringLiteral("retorno"), retorno}});
}

void TF_ParametrosCobrancaDetalhe::Pr_ValidaArquivoRetornoImportado(const QVariant& retorno)
{
    const QVariant nome = banco().scalar(QStringLiteral("SELECT nome_arquivo FROM tulva_fin.retorno WHERE sequencial_retorno = :retorno"),
                                         {{QStringLiteral("retorno"), retorno}});
    if (!nome.isNull() && nome.toString() != u".") return;
    platform::Messages::padrao(QStringLiteral("É necessário importar o arquivo de retorno para processar. Por Favor, Verifique!"),
                               QMessageBox::Warning);
    platform::abortSilently();
}

void TF_ParametrosCobrancaDetalhe::B_ImportarArquivoRetornoClick()
{
    if (Q_ProcessaRetorno->active() && !Q_ProcessaRetorno->isEmpty()) {
        if (platform::Messages::padrao(QStringLiteral("Deseja realmente sobrepor os registros já carregados?\r\rOBS: TODOS OS REGISTROS "
                                                      "DESSE RETORNO SERÃO APAGADOS!"),
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            platform::abortSilently();
        if (!Q_Retorno->active()) Q_Retorno->open();
        if (!Q_Retorno->isEmpty() && !Q_Retorno->field(QStringLiteral("TOKEN_RETORNO_PLUGBOLETO")).asString().isEmpty()) {
            Pr_ImportaArquivoRetorno();   // which reads the step's lines again
            platform::Messages::padrao(QStringLiteral("Processo de Consulta de títulos no Plug Boleto concluído!"), QMessageBox::Information);
            platform::abortSilently();
        }
    }
    if (!Q_Retorno->active()) Q_Retorno->open();
    if (Q_Retorno->isEmpty()) {
        Q_Retorno->append();
        Q_Retorno->post();
        Q_Retorno->applyUpdates();
        Q_Retorno->commitUpdates();
    }
    if (DBCMB_TipoConta->currentIndex() == 1) Pr_ImportaArquivoRetorno();
}

void TF_ParametrosCobrancaDetalhe::Pr_ImportaArquivoRetorno()
{
    const QString pasta = Fn_DiretorioRetorno(linha().field(QStringLiteral("CODIGO_EMPRESA")).value());
    const QString escolhido = platform::Dialogs::openFileName(this, QStringLiteral("Arquivo de Retorno"), pasta,
                                                              QStringLiteral("Retorno (*.RET)"));
    // A cancelled dialog stops: the file picked before would be sent and read once more.
    if (escolhido.isEmpty()) platform::abortSilently();
    const QVariant retorno = Q_Retorno->field(QStringLiteral("SEQUENCIAL_RETORNO")).value();
    if (QFileInfo(escolhido).suffix() != u"RET") {
        platform::Messages::padrao(QStringLiteral("Extensão de arquivo inválida! Por favor, verifique!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    ArquivoImportado = escolhido;
    Pr_GravaDiretorioRetorno(QFileInfo(escolhido).absolutePath(), Q_Retorno->field(QStringLiteral("CODIGO_EMPRESA")).value());
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :sequencial_retorno"),
                    {{QStringLiteral("sequencial_retorno"), retorno}});
    Pr_GravaNomeArquivoRetorno(ArquivoImportado, retorno);

    QFile arquivo(ArquivoImportado);
    if (!arquivo.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1").arg(ArquivoImportado));
    // The file's lines joined by line breaks, as the service reads them.
    QByteArray texto = arquivo.readAll();
    texto.replace("\r\n", "\n");
    if (texto.endsWith('\n')) texto.chop(1);
    texto.replace('\n', "\r\n");
    boleto_web::RetornoPlugBoleto r;
    r.sequencialRetorno = retorno.toLongLong();
    r.codigoEmpresa = Q_Retorno->field(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    r.codigoBanco = Q_Retorno->field(QStringLiteral("CODIGO_BANCO")).asInteger();
    r.sequencialContaCorrente = static_cast<qint64>(Q_Retorno->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat());
    {
        // The web service's return work runs on the collection connection, one step of its own.
        frame::PassoCobranca passo;
        boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
        boleto_web::PlugBoletoEnviaRetorno(cliente, passo.conexao(), r.sequencialRetorno, texto);
        boleto_web::PlugBoletoConsultaRetorno(cliente, passo.conexao(), r);
    }
    Q_Retorno->close();
    Q_Retorno->open();
    reabreProcessaRetorno();
}

void TF_ParametrosCobrancaDetalhe::B_ProcessarRetornoClick()
{
    const QVariant retorno = Q_ProcessaRetorno->active() && !Q_ProcessaRetorno->isEmpty()
                                 ? Q_ProcessaRetorno->field(QStringLiteral("SEQUENCIAL_RETORNO")).value()
                                 : QVariant();
    Pr_ValidaArquivoRetornoImportado(retorno);
    if (platform::Messages::padrao(QStringLiteral("Deseja realmente processar os títulos importados?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No, QStringLiteral(".:: Confirmar Processamento do Retorno ::."))
        != QMessageBox::Yes)
        return;
    if (Q_ProcessaRetorno->isEmpty()) {
        platform::Messages::padrao(QStringLiteral("Não existe nenhum título importado para processar o retorno.\r\rImporte algum "
                                                  "\"arquivo retorno\" para poder processá-lo !"),
                                   QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".:: Advertência ::."));
        platform::abortSilently();
    }
    ProcessamentoRetorno p;
    p.contaCorrente = SequencialCC;
    p.codigoBanco = CodigoBanco;
    p.retorno = retorno.toDouble(); // the return the lines are of
    p.empresa = linha().field(QStringLiteral("CODIGO_EMPRESA")).value();
    const ResultadoRetorno r = ProcessaRetornoHomologacao(banco(), *Q_ProcessaRetorno, p, [] { QApplication::processEvents(); });
    if (!r.instrucaoInvalida.isNull()) {
        platform::Messages::padrao(QStringLiteral("Erro na Formatação do Tipo do Complemento da Instrução de Código %1! Por favor, verifique "
                                                  "o Cadastro! ")
                                       .arg(r.instrucaoInvalida.toString()),
                                   QMessageBox::Critical);
        return;
    }
    try {
        if (r.falhas.isEmpty()) {
            B_ProcessarRetorno->setEnabled(false);
            Pr_GravaSituacaoPlugBoleto(retorno);
            platform::Messages::padrao(QStringLiteral("Processamento concluído!\rForam processadas %1 linhas.").arg(r.processadas),
                                       QMessageBox::Information, QMessageBox::Ok, QStringLiteral(".:: Confirma Processamento Retorno ::."));
            B_P4->setEnabled(Fn_PassoHabilitado(4));
        } else {
            // Each failing line is named with its reason: a count alone leaves the user guessing.
            QStringList linhas;
            for (const FalhaLinhaRetorno& f : r.falhas)
                linhas << QStringLiteral("Título %1 (nosso número %2): %3").arg(f.titulo.toString(), f.nossoNumero, f.motivo);
            platform::Messages::padrao(QStringLiteral("Existe %1 linha(s) com inconsistência no Retorno.\rAcerte essas inconsistências e "
                                                      "tente processar novamente.\r\r")
                                               .arg(r.falhas.size())
                                           + linhas.join(u'\r'),
                                       QMessageBox::Warning, QMessageBox::Ok, QStringLiteral(".:: Inconsistências no Processamento de Retorno ::."));
        }
    } catch (const std::exception& e) {
        throw platform::Error(QString::fromUtf8(e.what()) + QStringLiteral("\rProblemas ao executar processo.\rVerifique os erros e tente "
                                                                            "processar novamente!"));
    }
}

// ---------------------------------------------------------------------------------------------

void TF_ParametrosCobrancaDetalhe::changeEvent(QEvent* event)
{
    TF_DetailGrid5::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && B_P1) Pr_AtualizaGlifosPassos();
}

} // namespace tulva::payments
