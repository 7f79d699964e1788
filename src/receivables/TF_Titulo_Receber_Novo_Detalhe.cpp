// "Detalhes do Título a Receber": the title detail of the titles list, its header, "Documento" and "Lucros e Perdas".
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "receivables/AbaBoletoTitulo.h"
#include "receivables/AbaComentariosTitulo.h"
#include "receivables/AbaInstrucoesTitulo.h"
#include "receivables/AbaObservacoesTitulo.h"
#include "receivables/AprovacaoTitulo.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/DocumentoTitulo.h"
#include "receivables/GravacaoTitulo.h"
#include "receivables/RecarregaTitulo.h"
#include "receivables/JanelasNotas.h"
#include "receivables/TF_GerarParcelasContasReceber.h"
#include "receivables/RegrasGravacaoTitulo.h"
#include "receivables/TF_Titulo_Receber_Novo.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace tulva::receivables {

QPointer<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

namespace {

using platform::DatasetState;

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

// The lookups of the header: each lists its rows and the column whose value is taken.
const char* const kSqlCliente = R"(
    SELECT /*PRG# 4050*/ c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cpf_cnpj AS "CGC"
      FROM tulva_fin.cliente c
      JOIN tulva_ven.v_entidade v ON v.id_entidade = c.id_entidade
     WHERE upper(c.razao_social) LIKE :wordsearch
     ORDER BY 1)";
const char* const kSqlEmitente = R"(
    SELECT /*PRG# 4050*/ c.razao_social AS "Razão Social", c.codigo_cliente AS "Código"
      FROM tulva_fin.cliente c
      JOIN tulva_ven.v_entidade v ON v.id_entidade = c.id_entidade
     WHERE upper(c.razao_social) LIKE :wordsearch
     ORDER BY 1)";
const char* const kSqlEmpresa = R"(
    SELECT /*PRG# 4050*/ e.razao_social AS "Empresa", e.codigo_empresa AS "Código"
      FROM tulva_fis.empresa e
     WHERE upper(e.razao_social) LIKE :wordsearch
       AND tulva.permissao_empresa(e.codigo_empresa) = 1
     ORDER BY 1)";
const char* const kSqlEspecie = R"(
    SELECT /*PRG# 4050*/ e.descricao AS "Descrição", e.codigo_especie AS "Código"
      FROM tulva_fin.especie_titulo e
     ORDER BY e.descricao)";
const char* const kSqlEspecieCobranca = R"(
    SELECT /*PRG# 4050*/ e.id_especie_cobranca AS "Código", e.descricao AS "Descrição"
      FROM tulva_fin.especie_cobranca e
     WHERE upper(e.descricao) LIKE :wordsearch
     ORDER BY 2)";
const char* const kSqlBanco = R"(
    SELECT /*PRG# 4050*/ b.nome AS "Nome", b.codigo_banco AS "Código"
      FROM tulva_fin.banco b
     WHERE upper(b.nome) LIKE :wordsearch
     ORDER BY 1)";

// The origin group's items, in their positions: 0 Diversos, 1 Previsões, 2 Faturamento; the
// academic "Mensalidades" only where the installation uses it, before the last, Conversão.
const QStringList kValoresOrigem = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"),
                                    QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")};
QStringList Origens(bool academico)
{
    QStringList o = {QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                     QStringLiteral("Contrato"), QStringLiteral("Adiantamento"), QStringLiteral("Conversão")};
    if (academico) o.insert(5, QStringLiteral("Mensalidades"));
    return o;
}
QStringList ValoresOrigem(bool academico)
{
    QStringList v = kValoresOrigem;
    if (academico) v.insert(5, QStringLiteral("M"));
    return v;
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* lista)
    : TF_DetailGrid2(lista), lista_(lista)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Título a Receber"));
    F_Titulo_Receber_Novo_Detalhe = this;
    Q_Titulo_Receber = lista->Q_Titulo_Receber;
    DS_Titulo_Receber = lista->DS_Titulo_Receber;
    platform::Database* db = Q_Titulo_Receber->database();
    platform::FormBuilder ui(this, db);
    const auto campo = [this](const char* nome) { return platform::Bound{DS_Titulo_Receber, QString::fromLatin1(nome)}; };
    const auto texto = [](platform::DBEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };

    B_GerarParcelas = AdicionaBotao(QStringLiteral("B_GerarParcelas"), QStringLiteral("G&erar Parcelas"),
                                    QStringLiteral("Gera as parcelas do Título"), B_Sair);

    Q_Documento = ui.query("Q_Documento", QStringLiteral(R"(
        SELECT /*PRG# 4050*/ r.sequencial_nota_saida AS numero_documento
          FROM tulva_fin.relacionamento_titulo_receber r
         WHERE r.sequencial_titulo_receber = :chave)"));
    Q_Parametros = ui.query("Q_Parametros", QStringLiteral(R"(
        SELECT /*PRG# 4050*/ p.codigo_especie_cobranca, p.obrigatorio_objeto_custo
          FROM tulva_fin.parametros p
         WHERE p.codigo_empresa = :empresa)"));

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    const platform::Area faixaAprovacao = corpo.panel("pnlAprovacao", Arrange::Row);
    B_EnviarAprovacao = AdicionaBotao(QStringLiteral("B_EnviarAprovacao"), QStringLiteral("Enviar Aprovação"),
                                      QStringLiteral("Enviar Título para Aprovação"), B_Sair);
    platform::Area cab = corpo.panel("pnlCabecalho", Arrange::Grid);
    pnlCabecalho = cab.widget();
    int linha = 0;
    // One header row: the code's edit, its lookup button and the text beside it.
    const auto codigo = [&](const char* nome, const char* col, const char* legenda, QPushButton** botao, const char* nomeBotao,
                            platform::DBEdit** beside, const char* nomeBeside, const char* colBeside, int c0) {
        platform::DBEdit* e = cab.edit(QString::fromLatin1(nome), campo(col), QString::fromUtf8(legenda), at(linha, c0 + 1));
        e->setMaximumWidth(90);
        if (botao) {
            *botao = cab.button(QString::fromLatin1(nomeBotao), QStringLiteral("..."), at(linha, c0 + 2));
            (*botao)->setFixedWidth(26);
            pesquisas_.append({e, *botao});
        }
        if (beside) *beside = texto(cab.edit(QString::fromLatin1(nomeBeside), campo(colBeside), {}, at(linha, c0 + 3)));
        return e;
    };
    DBE_Chave = texto(cab.edit(QStringLiteral("DBE_Chave"), campo("CHAVE"), QStringLiteral("Chave"), at(linha, 1)));
    DBE_Numero = cab.edit(QStringLiteral("DBE_Numero"), campo("NUMERO_TITULO"), QStringLiteral("Número"), at(linha, 5));
    ++linha;
    DBE_Empresa = codigo("DBE_Empresa", "CODIGO_EMPRESA", "Empresa", &B_Empresa, "B_Empresa", &DBE_RazaoEmpresa,
                         "DBE_RazaoEmpresa", "RAZAO_SOCIAL_EMPRESA", 0);
    DBE_EmpresaLocal = codigo("DBE_EmpresaLocal", "CODIGO_EMPRESA_LOCAL", "Local", &B_EmpresaLocal, "B_EmpresaLocal",
                              &DBE_RazaoEmpresaLocal, "DBE_RazaoEmpresaLocal", "RAZAO_SOCIAL_EMPRESA_LOCAL", 4);
    ++linha;
    DBE_Cliente = codigo("DBE_Cliente", "CODIGO_CLIENTE", "Cliente", &B_Cliente, "B_Cliente", nullptr, nullptr, nullptr, 0);
    lblRazaoCliente = cab.label(QStringLiteral("lblRazaoCliente"), {}, at(linha, 3));
    lblCNPJ = cab.display(QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), at(linha, 5, 1, 3));
    ++linha;
    DBE_Especie = codigo("DBE_Especie", "CODIGO_ESPECIE", "Espécie", &B_Especie, "B_Especie", &DBE_DescricaoEspecie,
                         "DBE_DescricaoEspecie", "DESCRICAO_ESPECIE", 0);
    DBE_Emitente = codigo("DBE_Emitente", "CODIGO_CLIENTE_EMITENTE", "Emitente", &B_Emitente, "B_Emitente", &DBE_NomeEmitente,
                          "DBE_NomeEmitente", "RAZAO_SOCIAL_EMITENTE", 4);
    ++linha;
    DBE_Agente = codigo("DBE_Agente", "CODIGO_REPRESENTANTE", "Agente", &B_Agente, "B_Agente", &DBE_NomeAgente,
                        "DBE_NomeAgente", "NOME_REPRESENTANTE", 0);
    DBE_Empenho = codigo("DBE_Empenho", "CODIGO_EMPENHO", "Empenho", &B_Empenho, "B_Empenho", &DBE_DescricaoEmpenho,
                         "DBE_DescricaoEmpenho", "DESCRICAO_EMPENHO", 4);
    ++linha;
    DBE_EspecieCobranca = codigo("DBE_EspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança", &B_EspecieCobranca,
                                 "B_EspecieCobranca", &DBE_DescricaoEspecieCobranca, "DBE_DescricaoEspecieCobranca",
                                 "DESCRICAO_ESPECIE_COBRANCA", 0);
    DBE_ObjetoCusto = codigo("DBE_ObjetoCusto", "CODIGO_OBJETO_CUSTO", "Objeto Custo", &B_ObjetoCusto, "B_ObjetoCusto",
                             &DBE_DescricaoObjetoCusto, "DBE_DescricaoObjetoCusto", "DESCRICAO_OBJETO_CUSTO", 4);
    ++linha;
    DBE_Banco = codigo("DBE_Banco", "CODIGO_BANCO", "Banco", &B_Banco, "B_Banco", &DBE_NomeBanco, "DBE_NomeBanco", "NOME_BANCO", 0);
    DBE_NumeroConta = codigo("DBE_NumeroConta", "NUMERO_CONTA", "Conta Corrente", &B_ContaCorrente, "B_ContaCorrente",
                             &DBE_NomeConta, "DBE_NomeConta", "NOME_CONTA_CORRENTE", 4);
    ++linha;
    RG_Origem = cab.radioGroup(QStringLiteral("RG_Origem"), campo("ORIGEM"), QStringLiteral("Origem"), {}, at(linha, 0, 1, 4));
    academico_ = config("UTILIZA_ACADEMICO").toInt() == 1;
    RG_Origem->setItems(Origens(academico_), ValoresOrigem(academico_));
    platform::Area corr = cab.group("pnlCorrespondente", "Banco Correspondente", Arrange::Grid, at(linha, 4, 1, 4));
    pnlCorrespondente = corr.as<QGroupBox>();
    DBE_BancoCorrespondente = texto(corr.edit(QStringLiteral("DBE_BancoCorrespondente"), campo("BANCO_CORRESPONDENTE"),
                                              QStringLiteral("Banco Correspondente")));
    DBE_ContaCorrespondente = texto(corr.edit(QStringLiteral("DBE_ContaCorrespondente"), campo("NUMERO_CONTA_CORRESPONDENTE"),
                                              QStringLiteral("Conta Correspondente")));
    ++linha;
    lblDocumentoOrigem = cab.label(QStringLiteral("lblDocumentoOrigem"), QStringLiteral("Documento Origem"), at(linha, 0));
    DBT_DocumentoOrigem = cab.label(QStringLiteral("DBT_DocumentoOrigem"), {}, at(linha, 1, 1, 3));
    platform::Area usuarios = cab.group("gbUsuarios", "Usuários", Arrange::Grid, at(linha, 4, 1, 4));
    DBE_UsuarioCriacao = texto(usuarios.edit(QStringLiteral("DBE_UsuarioCriacao"), campo("USUARIO_CRIACAO"), QStringLiteral("Criação"), at(0, 1)));
    DBE_DataCriacao = texto(usuarios.edit(QStringLiteral("DBE_DataCriacao"), campo("DATA_CRIACAO"), {}, at(0, 2)));
    DBE_UsuarioAprova = texto(usuarios.edit(QStringLiteral("DBE_UsuarioAprova"), campo("USUARIO_APROVA"), QStringLiteral("Aprovação"), at(0, 4)));
    DBE_DataAprova = texto(usuarios.edit(QStringLiteral("DBE_DataAprova"), campo("DATA_APROVA"), {}, at(0, 5)));
    for (platform::DBEdit* e : {DBE_DataCriacao, DBE_DataAprova}) e->setMinimumWidth(140);
    for (platform::DBEdit* e : {DBE_UsuarioCriacao, DBE_UsuarioAprova}) e->setMinimumWidth(100);
    cab.stretchColumn(3);
    cab.stretchColumn(7);
    // The captions the show steps change.
    for (QLabel* l : cab.widget()->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Empenho")) lblEmpenho = l;
        if (l->text() == QStringLiteral("Conta Corrente")) lblContaCorrente = l;
        if (l->text() == QStringLiteral("Objeto Custo")) lblObjetoCusto = l;
    }
    // The cost object shows once a company that requires one is left (the company's exit).
    for (QWidget* w : std::initializer_list<QWidget*>{DBE_ObjetoCusto, B_ObjetoCusto, DBE_DescricaoObjetoCusto, lblObjetoCusto})
        w->setVisible(false);

    PageControl1 = corpo.tabs(QStringLiteral("PageControl1"), grow());
    platform::Area doc = corpo.page(PageControl1, QStringLiteral("TS_Documento"), QStringLiteral("Documento"), Arrange::Grid);
    TS_Documento = doc.widget();
    DBE_DataEmissao = doc.dateEdit(QStringLiteral("DBE_DataEmissao"), campo("DATA_EMISSAO"), QStringLiteral("Emissão"), at(0, 1));
    DBE_DataEmissao->setEnabled(false);
    for (QLabel* l : doc.widget()->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Emissão")) lblEmissao = l;
    DBE_VencimentoOriginal = doc.dateEdit(QStringLiteral("DBE_VencimentoOriginal"), campo("DATA_VENCIMENTO_ORIGINAL"),
                                          QStringLiteral("Vencimento Original"), at(0, 3));
    DBE_Vencimento = doc.dateEdit(QStringLiteral("DBE_Vencimento"), campo("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), at(0, 5));
    DBE_Valor = doc.edit(QStringLiteral("DBE_Valor"), campo("VALOR"), QStringLiteral("Valor"), at(1, 1));
    DBE_Multa = doc.edit(QStringLiteral("DBE_Multa"), campo("MULTA"), QStringLiteral("Multa"), at(1, 3));
    DBE_MoraDiaria = doc.edit(QStringLiteral("DBE_MoraDiaria"), campo("MORA_DIARIA"), QStringLiteral("Mora Diária"), at(1, 5));
    DBE_Desconto = doc.edit(QStringLiteral("DBE_Desconto"), campo("DESCONTO"), QStringLiteral("Desconto"), at(2, 1));
    DBE_DataDesconto = doc.dateEdit(QStringLiteral("DBE_DataDesconto"), campo("DATA_DESCONTO"), QStringLiteral("%  até"), at(2, 3));
    DBE_Abatimento = texto(doc.edit(QStringLiteral("DBE_Abatimento"), campo("ABATIMENTO"), QStringLiteral("Abatimento"), at(2, 5)));
    DBE_Despesas = doc.edit(QStringLiteral("DBE_Despesas"), campo("DESPESAS"), QStringLiteral("Despesas"), at(3, 1));
    DBE_NumeroTituloBanco = texto(doc.edit(QStringLiteral("DBE_NumeroTituloBanco"), campo("NUMERO_TITULO_BANCO"),
                                           QStringLiteral("Nº Título Banco"), at(3, 3)));
    DBE_NumeroTituloBanco->setEnabled(false);
    DBE_Indice = doc.edit(QStringLiteral("DBE_Indice"), campo("CODIGO_INDICE"), QStringLiteral("Moeda"), at(4, 1));
    B_Indice = doc.button(QStringLiteral("B_Indice"), QStringLiteral("..."), at(4, 2));
    B_Indice->setFixedWidth(26);
    pesquisas_.append({DBE_Indice, B_Indice});
    DBE_DescricaoIndice = texto(doc.edit(QStringLiteral("DBE_DescricaoIndice"), campo("DESCRICAO_INDICE"), {}, at(4, 3)));
    DBE_ValorAtualizado = texto(doc.edit(QStringLiteral("DBE_ValorAtualizado"), campo("VALOR_ATUALIZADO"),
                                         QStringLiteral("Valor Atualizado"), at(4, 5)));
    DBE_CotacaoDia = texto(doc.edit(QStringLiteral("DBE_CotacaoDia"), campo("COTACAO_DIA"), QStringLiteral("Cotação Dia"), at(5, 1)));
    for (QLabel* l : doc.widget()->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Cotação Dia")) lblCotacaoDia = l;
    DBE_CotacaoEmissao = texto(doc.edit(QStringLiteral("DBE_CotacaoEmissao"), campo("COTACAO_EMISSAO"),
                                        QStringLiteral("Cotação Dia Emissão"), at(5, 3)));
    for (platform::DBEdit* e : {DBE_CotacaoDia, DBE_CotacaoEmissao}) e->setMinimumWidth(170);
    DBE_NotaSaida = texto(doc.edit(QStringLiteral("DBE_NotaSaida"), campo("NOTA_SAIDA"), QStringLiteral("Nota Saída"), at(6, 1)));
    DBE_EspecieNota = texto(doc.edit(QStringLiteral("DBE_EspecieNota"), campo("ESPECIE_NOTA"), QStringLiteral("Espécie"), at(6, 3)));
    DBE_SerieNota = texto(doc.edit(QStringLiteral("DBE_SerieNota"), campo("SERIE_NOTA"), QStringLiteral("Série"), at(6, 5)));
    DBE_NossoNumeroCorrespondente = texto(doc.edit(QStringLiteral("DBE_NossoNumeroCorrespondente"), campo("NOSSO_NUMERO_BCOCORRESPONDENTE"),
                                                   QStringLiteral("Nº Título Banco Correspondente"), at(3, 5)));
    DBM_Observacao = doc.memo(QStringLiteral("DBM_Observacao"), campo("OBSERVACAO"), QStringLiteral("Observação"), at(7, 1, 1, 5));
    lblCifra1 = doc.label(QStringLiteral("lblCifra1"), {}, at(1, 6));
    lblCifra2 = doc.label(QStringLiteral("lblCifra2"), {}, at(4, 6));
    platform::Area moedas = doc.nested(Arrange::Row, at(8, 0, 1, 7));
    pnlMoedaNacional = moedas.panel("pnlMoedaNacional", Arrange::Row).widget();
    pnlCotacao = moedas.panel("pnlCotacao", Arrange::Row).widget();
    platform::Area estrangeira = moedas.panel("pnlMoedaEstrangeira", Arrange::Row);
    pnlMoedaEstrangeira = estrangeira.widget();
    lblMoedaEstrangeira = estrangeira.label(QStringLiteral("lblMoedaEstrangeira"), {});
    platform::Area cambio = doc.group("pnlFechamentoCambio", "Fechamento Câmbio", Arrange::Grid, at(9, 0, 1, 7));
    DBE_DataFechamentoCambio = cambio.dateEdit(QStringLiteral("DBE_DataFechamentoCambio"), campo("DATA_FECHAMENTO_CAMBIO"),
                                               QStringLiteral("Data"), at(0, 1));
    DBE_ValorFechamentoCambio = cambio.edit(QStringLiteral("DBE_ValorFechamentoCambio"), campo("VALOR_FECHAMENTO_CAMBIO"),
                                            QStringLiteral("Valor"), at(0, 3));
    cambio.stretchColumn(4);
    doc.stretchColumn(6);

    const platform::Area instrucoes = corpo.page(PageControl1, QStringLiteral("TS_Instrucoes"), QStringLiteral("Instruções"), Arrange::Column);
    TS_Instrucoes = instrucoes.widget();
    Instrucoes = new AbaInstrucoesTitulo(*this, instrucoes);
    platform::Area boleto = corpo.page(PageControl1, QStringLiteral("TS_Boleto"), QStringLiteral("Boleto"), Arrange::Column);
    TS_Boleto = boleto.widget();
    platform::Area botoes = boleto.panel("pnlBoletoBotoes", Arrange::Row);
    pnlBoletoBotoes = botoes.widget();
    B_Visualiza = botoes.button(QStringLiteral("B_Visualiza"), QStringLiteral("Visualiza"));
    B_Envia = botoes.button(QStringLiteral("B_Envia"), QStringLiteral("Envia"));
    B_Atualizar = botoes.button(QStringLiteral("B_Atualizar"), QStringLiteral("Atualizar"));
    B_Complementar = botoes.button(QStringLiteral("B_Complementar"), QStringLiteral("Complementar"));
    B_Substituir = botoes.button(QStringLiteral("B_Substituir"), QStringLiteral("Substituir"));
    // Enabled by the tab's rule when the tab is shown.
    for (QPushButton* b : {B_Visualiza, B_Envia, B_Atualizar, B_Complementar, B_Substituir}) b->setEnabled(false);
    botoes.stretch();
    // The boletos recorded for the title, newest first (the boleto windows write them).
    qryTituloReceberBoleto = ui.query("qryTituloReceberBoleto", QStringLiteral(R"(
        SELECT /*PRG# 4050*/ b.id_titulo_receber_boleto, b.sequencial_titulo_receber, b.boleto_impresso, b.nome_arquivo,
               b.usuario_criacao, b.data_criacao, b.origem, b.valor_boleto, b.justificativa,
               CASE WHEN b.origem = 'A' THEN 'Faturamento' ELSE 'Manual' END AS descricao_origem
          FROM tulva_fin.titulo_receber_boleto b
         WHERE b.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
         ORDER BY b.data_criacao DESC)"));
    qryTituloReceberBoleto->beforeOpen = [this](platform::Dataset&) {
        qryTituloReceberBoleto->bind(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), valor("CHAVE"));
    };
    qryTituloReceberBoleto->afterOpen = [this](platform::Dataset&) {
        qryTituloReceberBoleto->field(QStringLiteral("VALOR_BOLETO")).displayFormat = QStringLiteral(",0.00");
    };
    DS_TituloReceberBoleto = ui.source("DS_TituloReceberBoleto", qryTituloReceberBoleto);
    grdBoletos = boleto.grid(QStringLiteral("grdBoletos"), DS_TituloReceberBoleto,
                             {{QStringLiteral("DESCRICAO_ORIGEM"), QStringLiteral("Origem")},
                              {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Criação")},
                              {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário")},
                              {QStringLiteral("VALOR_BOLETO"), QStringLiteral("Valor Boleto")},
                              {QStringLiteral("JUSTIFICATIVA"), QStringLiteral("Justificativa")}},
                             platform::grow());
    Boleto = std::make_unique<AbaBoletoTitulo>(*this);
    ui.on(B_Visualiza, [this] { Boleto->VisualizaClick(); });
    ui.on(B_Envia, [this] { Boleto->EnviaClick(); });
    ui.on(B_Atualizar, [this] { Boleto->AtualizarClick(); });
    ui.on(B_Complementar, [this] { Boleto->ComplementarClick(); });
    ui.on(B_Substituir, [this] { Boleto->SubstituirClick(); });
    const auto pagina = [&](QWidget** p, const char* nome, const char* titulo) {
        platform::Area a = corpo.page(PageControl1, QString::fromLatin1(nome), QString::fromUtf8(titulo), Arrange::Column);
        *p = a.widget();
        return a;
    };
    Negociacao = std::make_unique<AbaNegociacao>(ui, pagina(&TS_Negociacao, "TS_Negociacao", "Negociação"));
    HistoricoRecebimento = std::make_unique<AbaHistoricoRecebimento>(
        ui, pagina(&TS_HistoricoRecebimento, "TS_HistoricoRecebimento", "Histórico Recebimento"), DS_Titulo_Receber);
    Conversao = std::make_unique<AbaConversao>(ui, pagina(&TS_Conversao, "TS_Conversao", "Conversão"));
    Serasa = std::make_unique<AbaSerasa>(ui, pagina(&TS_Serasa, "TS_Serasa", "Serasa/PEFIN"));
    ui.on(Serasa->B_VisualizaSerasa,
          [this] { Serasa->VisualizaClick(this, ImpressaoBoletoPelaTelaTituloReceber, valor("CODIGO_EMPRESA")); });
    platform::Area lp = corpo.page(PageControl1, QStringLiteral("TS_LucrosPerdas"), QStringLiteral("Lucros e Perdas"), Arrange::Grid);
    TS_LucrosPerdas = lp.widget();
    DBE_DataLucroPerda = lp.dateEdit(QStringLiteral("DBE_DataLucroPerda"), campo("DATA_LUCRO_PERDA"), QStringLiteral("Data"), at(0, 1));
    // The index combo offers every index (keyed on CODIGO_INDICE, showing DESCRICAO).
    Q_Indice = ui.query("Q_Indice", QStringLiteral(R"(
        SELECT /*PRG# 4050*/ i.codigo_indice, i.descricao FROM tulva_fin.indice i ORDER BY i.descricao)"));
    DS_Indice = ui.source("DS_Indice", Q_Indice);
    DBLC_IndiceLucroPerda = lp.make<platform::DBLookupComboBox>(QStringLiteral("DBLC_IndiceLucroPerda"), QStringLiteral("Índice"), at(1, 1));
    DBLC_IndiceLucroPerda->keyField = QStringLiteral("CODIGO_INDICE");
    DBLC_IndiceLucroPerda->listField = QStringLiteral("DESCRICAO");
    Q_Indice->open();
    DBLC_IndiceLucroPerda->setListSource(DS_Indice);
    DBLC_IndiceLucroPerda->setDataSource(DS_Titulo_Receber);
    DBLC_IndiceLucroPerda->setDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    Q_Cotacao = ui.query("Q_Cotacao", SqlCotacao());
    DBE_ValorLucroPerda = texto(lp.edit(QStringLiteral("DBE_ValorLucroPerda"), campo("VALOR_LUCRO_PERDA"), QStringLiteral("Valor"), at(2, 1)));
    lp.stretchColumn(2);
    const platform::Area observacoes = corpo.page(PageControl1, QStringLiteral("TS_Observacoes"), QStringLiteral("Observações"), Arrange::Column);
    TS_Observacoes = observacoes.widget();
    Observacoes = new AbaObservacoesTitulo(*this, observacoes);
    const platform::Area comentarios = corpo.page(PageControl1, QStringLiteral("TS_Comentarios"), QStringLiteral("Comentários"), Arrange::Column);
    TS_Comentarios = comentarios.widget();
    Comentarios = new AbaComentariosTitulo(*this, comentarios);
    Aprovacao = new AprovacaoTitulo(*this, B_EnviarAprovacao, faixaAprovacao);
    Comissao = std::make_unique<AbaComissao>(ui, pagina(&TS_Comissao, "TS_Comissao", "Comissão"), DS_Titulo_Receber);
    HistCancelamento = std::make_unique<AbaHistCancelamento>(
        ui, pagina(&TS_HistCancelamento, "TS_HistCancelamento", "Hist. Cancelamento Baixa"), DS_Titulo_Receber);
    if (Q_Titulo_Receber->active()) AbreListasDoTitulo();

    GerarParcelas = new TF_GerarParcelasContasReceber(this);
    FirstTabField = DBE_EmpresaLocal;
    OnCommit = [this](int operacao) { OnCommitTitulo(operacao); };

    // Lookups.
    ui.on(B_Cliente, [this] { pesquisa(B_Cliente, DBE_Cliente, QString::fromUtf8(kSqlCliente), 2, true); });
    ui.on(B_Emitente, [this] { pesquisa(B_Emitente, DBE_Emitente, QString::fromUtf8(kSqlEmitente), 2, true); });
    ui.on(B_Empresa, [this] { pesquisa(B_Empresa, DBE_Empresa, QString::fromUtf8(kSqlEmpresa), 2, true); });
    ui.on(B_EmpresaLocal, [this] { pesquisa(B_EmpresaLocal, DBE_EmpresaLocal, QString::fromUtf8(kSqlEmpresa), 2, true); });
    ui.on(B_Especie, [this] { pesquisa(B_Especie, DBE_Especie, QString::fromUtf8(kSqlEspecie), 2, false); });
    ui.on(B_EspecieCobranca, [this] { pesquisa(B_EspecieCobranca, DBE_EspecieCobranca, QString::fromUtf8(kSqlEspecieCobranca), 1, true); });
    ui.on(B_Banco, [this] { pesquisa(B_Banco, DBE_Banco, QString::fromUtf8(kSqlBanco), 2, true); });
    ui.on(B_Agente, [this] {
        const PesquisaTitulo p = PesquisaAgente(config("FILTRA_AGENTE_TITULO_RECEBER").toInt() == 1, valor("CODIGO_CLIENTE"));
        pesquisa(B_Agente, DBE_Agente, p.sql, 2, true, p.parametros);
    });
    ui.on(B_Empenho, [this] {
        const PesquisaTitulo p = PesquisaEmpenho(plano_contas_unificado == 1, valor("CODIGO_EMPRESA"));
        pesquisa(B_Empenho, DBE_Empenho, p.sql, 2, true, p.parametros);
    });
    ui.on(B_Indice, [this] {
        const PesquisaTitulo p = PesquisaIndice();
        pesquisa(B_Indice, DBE_Indice, p.sql, 2, false, p.parametros);
    });
    ui.on(B_ObjetoCusto, [this] { B_ObjetoCustoClick(); });
    ui.on(B_ContaCorrente, [this] { B_ContaCorrenteClick(); });

    // Exits.
    DBE_Cliente->onExit = [this](QWidget&) { ClienteExit(); };
    DBE_Emitente->onExit = [this](QWidget&) { EmitenteExit(); };
    DBE_Agente->onExit = [this](QWidget&) { AgenteExit(); };
    DBE_Empresa->onExit = [this](QWidget&) { EmpresaExit(); };
    DBE_EmpresaLocal->onExit = [this](QWidget&) { EmpresaLocalExit(); };
    DBE_Especie->onExit = [this](QWidget&) { EspecieExit(); };
    DBE_Empenho->onExit = [this](QWidget&) { EmpenhoExit(); };
    DBE_ObjetoCusto->onExit = [this](QWidget&) { ObjetoCustoExit(); };
    DBE_Indice->onExit = [this](QWidget&) { IndiceExit(); };
    DBE_EspecieCobranca->onExit = [this](QWidget&) { EspecieCobrancaExit(); };
    DBE_Banco->onEnter = [this](QWidget&) { BancoEnter(); };
    DBE_Banco->onExit = [this](QWidget&) { BancoExit(); };
    DBE_NumeroConta->onChange = [this](QWidget&) {
        if (editando()) PesquisarConta = true;
    };
    DBE_NumeroConta->onExit = [this](QWidget&) { ContaCorrenteExit(); };
    DBE_Valor->onExit = [this](QWidget&) { ValorExit(); };
    DBE_VencimentoOriginal->onExit = [this](QWidget&) { VencimentoOriginalExit(); };
    DBE_Desconto->onEnter = [this](QWidget&) { frame::HabilitaCampo(DBE_DataDesconto, true); };
    // Leaving the discount or the exchange-closing value: an empty discount is 0, then its date.
    const auto descontoExit = [this](QWidget&) {
        if (editando() && vazio(valor("DESCONTO"))) define("DESCONTO", 0);
        AjustaDataDesconto();
    };
    DBE_Desconto->onExit = descontoExit;
    DBE_ValorFechamentoCambio->onExit = descontoExit;
    DBLC_IndiceLucroPerda->onExit = [this](QWidget&) { IndiceLucroPerdaExit(); };
    RG_Origem->onChange = [this](QWidget&) { RG_OrigemChange(); };
    ui.on(PageControl1, &QTabWidget::currentChanged, [this] { PageControlChange(); });
    ui.on(B_GerarParcelas, [this] { B_GerarParcelasClick(); });
    resize(1140, 680);
}

// ---------------------------------------------------------------------------------------------
// Small pieces.

platform::Connection& TF_Titulo_Receber_Novo_Detalhe::banco() const { return Q_Titulo_Receber->database()->connection(); }

QVariant TF_Titulo_Receber_Novo_Detalhe::valor(const char* campo) const
{
    const platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(campo));
    return f && Q_Titulo_Receber->active() ? f->value() : QVariant();
}

void TF_Titulo_Receber_Novo_Detalhe::define(const char* campo, const QVariant& v)
{
    if (!editando()) Q_Titulo_Receber->edit();
    Q_Titulo_Receber->field(QString::fromLatin1(campo)).setValue(v);
}

bool TF_Titulo_Receber_Novo_Detalhe::editando() const
{
    return Q_Titulo_Receber->state() == DatasetState::Edit || Q_Titulo_Receber->state() == DatasetState::Insert;
}

// The origin group stands on Diversos (its first item): read from the row, which the group shows.
bool TF_Titulo_Receber_Novo_Detalhe::naDiversos() const { return valor("ORIGEM").toString() == kValoresOrigem[0]; }

bool TF_Titulo_Receber_Novo_Detalhe::inserindo() const { return Q_Titulo_Receber->state() == DatasetState::Insert; }

// A value of a table by a key of the row; Null for an empty key (no row can match it).
QVariant TF_Titulo_Receber_Novo_Detalhe::busca(const QString& tabela, const QString& coluna, const QString& chave,
                                               const QVariant& valorChave) const
{
    if (vazio(valorChave)) return {};
    return frame::BuscaValor(banco(), tabela, coluna, chave, valorChave.toString());
}

QVariant TF_Titulo_Receber_Novo_Detalhe::config(const char* coluna) const
{
    return frame::LeConfig(banco(), QString::fromLatin1(coluna));
}

// An edit and the lookup button beside it, editable or locked together.
void TF_Titulo_Receber_Novo_Detalhe::habilita(QWidget* controle, bool sim)
{
    frame::HabilitaCampo(controle, sim);
    for (const auto& [edit, botao] : pesquisas_)
        if (edit == controle) botao->setEnabled(sim);
}

void TF_Titulo_Receber_Novo_Detalhe::pesquisa(QPushButton* botao, platform::DBEdit* edit, const QString& sql, int coluna,
                                              bool palavra, const platform::Params& parametros)
{
    if (!botao->isEnabled()) return;
    // Focused first (the index edit only when it can take the focus).
    if (!edit->isReadOnly() && edit->isEnabled()) edit->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(sql);
    for (const platform::Param& p : parametros.items()) dialogo.Query->bind(p.name, p.value);
    dialogo.ResultField = coluna;
    dialogo.WordSearch = palavra;
    QVariant resultado;
    dialogo.Open(resultado);
    escolhido(edit, resultado);
}

// A lookup's answer: written to the edit's field and the edit's exit run; nothing when cancelled.
void TF_Titulo_Receber_Novo_Detalhe::escolhido(platform::DBEdit* edit, const QVariant& resultado)
{
    if (platform::isNull(resultado)) return;
    define(edit->dataField().toLatin1().constData(), resultado);
    edit->onExit ? edit->onExit(*edit) : void();
}

// The cost objects: with the unified chart the commitment's account is read first, and an
// account with several linked cost objects offers only those.
void TF_Titulo_Receber_Novo_Detalhe::B_ObjetoCustoClick()
{
    if (!B_ObjetoCusto->isEnabled()) return;
    DBE_ObjetoCusto->setFocus(Qt::OtherFocusReason);
    QVariant conta;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(valor("CODIGO_EMPENHO"));
        if (contaContabil_.possuiObjetoCusto > 1) conta = contaContabil_.codigoContaContabil;
    }
    const PesquisaTitulo p = PesquisaObjetoCusto(conta);
    frame::TF_PesquisaGlobal5 dialogo(this);
    QVariant resultado;
    dialogo.Open(p.sql, p.parametros, 2, resultado, {}, frame::pgWordSearch, 3, 1); // operator "Contendo"
    escolhido(DBE_ObjetoCusto, resultado);
}

void TF_Titulo_Receber_Novo_Detalhe::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        for (const auto& [edit, botao] : pesquisas_)
            if (edit->hasFocus() && botao->isEnabled()) {
                botao->click();
                return event->accept();
            }
    }
    TF_DetailGrid2::keyPressEvent(event);
}

bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucao(const QString& tipo) const
{
    return banco()
        .scalar(QStringLiteral(R"(
            SELECT /*PRG# 4050*/ count(*) FROM tulva_fin.instrucao_titulo i
              JOIN tulva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
             WHERE i.sequencial_titulo_receber = :chave AND upper(c.campo_modificacao) = :tipo)"),
                {{QStringLiteral("chave"), valor("CHAVE")}, {QStringLiteral("tipo"), tipo}})
        .toInt() > 0;
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool sim)
{
    frame::HabilitaCampo(DBE_Desconto, sim);
    frame::HabilitaCampo(DBE_DataDesconto, sim);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto()
{
    const bool habilitado = !DBE_Desconto->isReadOnly();
    const QVariant d = valor("DESCONTO");
    if (habilitado && !vazio(d) && d.toDouble() != 0) return; // the date stays editable
    if (habilitado && editando()) define("DATA_DESCONTO", QVariant());
    frame::HabilitaCampo(DBE_DataDesconto, false);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool sim) { habilita(DBE_EmpresaLocal, sim); }

QWidget* TF_Titulo_Receber_Novo_Detalhe::controle(CampoTitulo campo) const
{
    switch (campo) {
    case CampoTitulo::Numero: return DBE_Numero;
    case CampoTitulo::Cliente: return DBE_Cliente;
    case CampoTitulo::Empenho: return DBE_Empenho;
    case CampoTitulo::Agente: return DBE_Agente;
    case CampoTitulo::ObjetoCusto: return DBE_ObjetoCusto;
    case CampoTitulo::Indice: return DBE_Indice;
    case CampoTitulo::Valor: return DBE_Valor;
    case CampoTitulo::MoraDiaria: return DBE_MoraDiaria;
    case CampoTitulo::EspecieCobranca: return DBE_EspecieCobranca;
    case CampoTitulo::Especie: return DBE_Especie;
    case CampoTitulo::Banco: return DBE_Banco;
    case CampoTitulo::Empresa: return DBE_Empresa;
    case CampoTitulo::Multa: return DBE_Multa;
    case CampoTitulo::Desconto: return DBE_Desconto;
    case CampoTitulo::Despesas: return DBE_Despesas;
    case CampoTitulo::DataEmissao: return DBE_DataEmissao;
    case CampoTitulo::DataVencimentoOriginal: return DBE_VencimentoOriginal;
    case CampoTitulo::DataVencimento: return DBE_Vencimento;
    case CampoTitulo::EmpresaLocal: return DBE_EmpresaLocal;
    case CampoTitulo::Origem: return RG_Origem;
    }
    return nullptr;
}

// The fields of the lock rules: with todos, each listed field locked and every other one
// editable; without, only the listed ones locked. The origin group keeps its own step and the
// local company its instruction lock, so the rules only ever lock them.
void TF_Titulo_Receber_Novo_Detalhe::aplicaTravas(const Travas& travas, bool todos)
{
    if (travas.semMudanca) return;
    for (int i = 0; i <= int(CampoTitulo::Origem); ++i) {
        const auto campo = CampoTitulo(i);
        const bool travado = travas.travado(campo);
        if (!travado && (!todos || campo == CampoTitulo::Origem || campo == CampoTitulo::EmpresaLocal)) continue;
        if (campo == CampoTitulo::Origem) RG_Origem->setEnabled(false);
        else habilita(controle(campo), !travado);
    }
}

SituacaoTravas TF_Titulo_Receber_Novo_Detalhe::situacaoTravas() const
{
    SituacaoTravas s;
    s.inserindo = inserindo();
    s.consulta = consulta_;
    s.origem = valor("ORIGEM").toString();
    s.alterarTitulo = frame::PermissaoFuncionario(banco(), QStringLiteral("ALTERAR_TITULO")).toString();
    s.replicacao = config("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    s.detalheNotaSaida = !F_Faturamento_Nota_Saida.isNull();
    s.especieCobrancaPadrao = parametroEspecieCobranca_;
    s.dataIntegracao = !vazio(valor("DATA_INTEGRACAO"));
    s.numeroRecno = !vazio(valor("NUMERO_RECNO_DATAFLEX"));
    return s;
}

void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo()
{
    for (QWidget* e : std::initializer_list<QWidget*>{DBE_EmpresaLocal, DBE_Empresa, DBE_Especie, DBE_Numero, DBE_Cliente, DBE_Emitente,
                                                      DBE_Agente, DBE_Empenho, DBE_ObjetoCusto, DBE_EspecieCobranca, DBE_Banco,
                                                      DBE_NumeroConta, DBE_Indice, DBE_Valor, DBE_Multa, DBE_MoraDiaria}) {
        auto* edit = qobject_cast<platform::DBEdit*>(e);
        if (e->isVisible() && e->isEnabled() && e->focusPolicy() != Qt::NoFocus && (!edit || !edit->isReadOnly())) {
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Openings.

void TF_Titulo_Receber_Novo_Detalhe::Consulta(platform::Query& tabela)
{
    consulta_ = true;
    try {
        ConsultaRegistro(tabela);
    } catch (...) {
        consulta_ = false;
        throw;
    }
    consulta_ = false;
}

void TF_Titulo_Receber_Novo_Detalhe::ExibeSemJanela()
{
    ImpressaoBoletoPelaTelaTituloReceber = true;
    semJanela_ = true;
    MainTable = Q_Titulo_Receber;
    try {
        FormShow();
    } catch (...) {
        semJanela_ = false;
        throw;
    }
    semJanela_ = false;
}

// ---------------------------------------------------------------------------------------------
// The show steps, in their order.

void TF_Titulo_Receber_Novo_Detalhe::FormShow()
{
    platform::Connection& db = banco();
    // 1-2. The state of the last show forgotten; the settings read again.
    if (!consulta_) DestravaControles();
    RG_Origem->setEnabled(!TravaOrigem);
    PesquisarConta = false;
    mora = 0;
    multa = 0;
    plano_contas_unificado = config("PLANO_CONTAS_UNIFICADO").toInt();
    nUtilizaEmpresaLocal = config("UTILIZA_EMPRESA_LOCAL").toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 3-4. The title's document and its company's parameters.
    Q_Documento->close();
    Q_Documento->bind(QStringLiteral("chave"), valor("CHAVE"));
    Q_Documento->open();
    DBT_DocumentoOrigem->setText(Q_Documento->isEmpty() ? QString()
                                                         : Q_Documento->field(QStringLiteral("NUMERO_DOCUMENTO")).asString());
    const bool doFaturamento = valor("ORIGEM").toString() == QStringLiteral("F");
    lblDocumentoOrigem->setVisible(doFaturamento);
    DBT_DocumentoOrigem->setVisible(doFaturamento);
    Q_Parametros->close();
    Q_Parametros->bind(QStringLiteral("empresa"), valor("CODIGO_EMPRESA"));
    Q_Parametros->open();
    parametroEspecieCobranca_ = Q_Parametros->isEmpty() ? 0 : Q_Parametros->field(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).value().toInt();
    lblEmissao->setText(parametroEspecieCobranca_ == 0 ? QStringLiteral("Movimento") : QStringLiteral("Emissão"));
    // 5-6. The first field; the list's row is the main table.
    FirstTabField = DBE_EmpresaLocal;
    MainTable = Q_Titulo_Receber;
    // 7. An existing title's ledger account (unified chart).
    if (!inserindo() && plano_contas_unificado == 1) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    // 8. The correspondent panel only for a title moved to a correspondent account.
    pnlCorrespondente->setVisible(!vazio(valor("SEQ_CONTA_CORRESPONDENTE")));
    // 9. The receipts; "Negociação" only for a title in a borderô. 10. The instructions and
    // observations.
    HistoricoRecebimento->CarregaBaixas(valor("CHAVE"));
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Negociacao),
                                Negociacao->Carrega(valor("SEQUENCIAL_BORDERO"), valor("CHAVE"), valor("RETORNADO_CARTEIRA_COBRANCA")));
    Instrucoes->Abre();
    Observacoes->Abre();
    // 11. "Observações" only for a cooperative.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Observacoes), config("CODIGO_COOPERATIVA").toInt() > 0);
    // 12. The received totals by currency.
    HistoricoRecebimento->CarregaResumo(valor("CHAVE"));
    // 13. The customer's name and CNPJ (empty without a customer row).
    lblRazaoCliente->setText(busca(QStringLiteral("tulva_fin.cliente"), QStringLiteral("razao_social"),
                                   QStringLiteral("codigo_cliente"), valor("CODIGO_CLIENTE"))
                                 .toString());
    lblCNPJ->setText(busca(QStringLiteral("tulva_fin.cliente"), QStringLiteral("cpf_cnpj"), QStringLiteral("codigo_cliente"),
                           valor("CODIGO_CLIENTE"))
                         .toString());
    // 14. "Documento".
    PageControl1->setCurrentWidget(TS_Documento);
    // 15. The commitment's check.
    if (!vazio(valor("CODIGO_EMPENHO"))) EmpenhoExit();
    // 16. The bank's enter and exit, then the company's exit.
    BancoEnter();
    BancoExit();
    EmpresaExit();
    // 17. "Lucros e Perdas" only where profit and loss are kept.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_LucrosPerdas), config("CONTROLA_LUCRO_PERDA").toInt() == 1);
    // 18. The discount, locked by a stored instruction of kind "T".
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    AjustaDataDesconto();
    // 19. The field locks by state, origin, the user's right and replication.
    aplicaTravas(TravasCampos(situacaoTravas()), true);
    // 20. A "CO" charge species of a Diversos title holds its bank.
    if (valor("ORIGEM").toString() == QStringLiteral("D") && !vazio(valor("ID_ESPECIE_COBRANCA"))) {
        const QString tipo = busca(QStringLiteral("tulva_fin.especie_cobranca"), QStringLiteral("tipo"), QStringLiteral("id_especie_cobranca"), valor("ID_ESPECIE_COBRANCA"))
                                 .toString();
        if (tipo == QStringLiteral("CO") && vazio(valor("BANCO_CORRESPONDENTE"))) habilita(DBE_Banco, false);
        else if (!consulta_) habilita(DBE_Banco, true);
    }
    // 21. Nothing generated yet in this showing.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // 22. A title imported from the older system may have its number corrected.
    if (config("CALCULO_FATURAMENTO").toString() == QStringLiteral("METODO_C") && !consulta_) {
        const bool importado = !vazio(valor("NUMERO_RECNO_DATAFLEX"))
                               || (!vazio(valor("DATA_INTEGRACAO")) && valor("ORIGEM").toString() == QStringLiteral("F"));
        if (importado) habilita(DBE_Numero, true);
    }
    // 23. The emitter, where titles name one.
    if (naDiversos()) habilita(DBE_Emitente, config("UTILIZA_EMITENTE_TITULO").toInt() != 0 && !consulta_);
    // 24. The account only where titles carry one.
    const bool comConta = config("CONTA_CORRENTE_TITULO_RECEBER").toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBE_NumeroConta, B_ContaCorrente, DBE_NomeConta, lblContaCorrente}) w->setVisible(comConta);
    // 25. The day's rate of a foreign currency.
    const QVariant nacional = config("MOEDA_NACIONAL");
    const bool estrangeira = !vazio(valor("CODIGO_INDICE")) && valor("CODIGO_INDICE").toDouble() != nacional.toDouble();
    lblCotacaoDia->setVisible(estrangeira);
    DBE_CotacaoDia->setVisible(estrangeira);
    // 26. Receipts lock the currency.
    const bool recebido = HistoricoRecebimento->TemBaixas();
    if (B_Indice->isEnabled()) {
        if (recebido) habilita(DBE_Indice, false);
        else if (!consulta_ && !DBE_Indice->isReadOnly()) habilita(DBE_Indice, true);
    }
    // 27. The currency panels.
    AjustaPaineisMoeda(estrangeira);
    HistoricoRecebimento->AjustaPainel(valor("CIFRA").toString());
    // 28. The company's exit again.
    EmpresaExit();
    // 29. A reimbursement of a supplier advance keeps its customer.
    if (Q_Titulo_Receber->state() == DatasetState::Edit
        && db.scalar(QStringLiteral(R"(
               SELECT /*PRG# 4050*/ count(*) FROM tulva_fin.adiantamento_resarcimento a
                WHERE a.sequencial_titulo_receber = :chave)"),
                     {{QStringLiteral("chave"), valor("CHAVE")}})
                   .toInt() > 0)
        habilita(DBE_Cliente, false);
    // 30. The bank and account the save compares with.
    old_banco = valor("CODIGO_BANCO").toDouble();
    old_conta = valor("SEQUENCIAL_CONTA_CORRENTE").toDouble();
    // 31. The origin: a new title only Diversos or Previsões, else none.
    {
        const auto botoes = RG_Origem->findChildren<QAbstractButton*>();
        const bool novo = inserindo() && valor("ORIGEM").toString() != QStringLiteral("F");
        for (int i = 0; i < botoes.size(); ++i) botoes[i]->setEnabled(novo && i <= 1);
    }
    // 32. The local company, locked by a stored instruction of kind "L".
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
    // 33. The first field.
    if (!semJanela_) FocaPrimeiroCampo();
    // 34-36. Boletos and sales parameters load with their tabs. 37. A new comments dialog.
    Comentarios->CriaDialogo();
    // 35. The national-currency symbols only for a foreign title.
    lblCifra1->setText(valor("CIFRA_MOEDA_NACIONAL").toString());
    lblCifra2->setText(valor("CIFRA_MOEDA_NACIONAL").toString());
    lblCifra1->setVisible(estrangeira);
    lblCifra2->setVisible(estrangeira);
    // 38. A title made by invoicing a romaneio keeps its customer and companies.
    if (valor("SEQUENCIAL_ROMANEIO").toDouble() != 0) {
        SituacaoTravas s;
        s.romaneio = valor("SEQUENCIAL_ROMANEIO").toDouble();
        s.consulta = true; // only what the romaneio locks
        aplicaTravas(TravasCampos(s), false);
    }
    // 39. The issue date.
    AtualizaEdicaoDataEmissao();
    // 40. The approval button and strip.
    Aprovacao->ConfiguraAprovacao();
    // 41-42. A manual title sent for approval is restricted; otherwise the boleto lock, or in
    // consultation the consultation lock.
    if (valor("MANUAL").toInt() == 1 && valor("ORIGEM").toString() == QStringLiteral("D")
        && valor("SITUACAO_APROVACAO").toString() != QStringLiteral("P")) {
        aplicaTravas(TravasRestritas(situacaoTravas()), true);
    } else if (!consulta_) {
        TravaBoletoPorAutorizacao();
    } else {
        BloqueiaControles();
    }
    // 43. The commission-transfer panel collapsed.
    Comissao->RecolhePainel();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaEdicaoDataEmissao()
{
    const bool pode = inserindo() && valor("ORIGEM").toString().startsWith(u'D')
                      && banco()
                                 .scalar(QStringLiteral(R"(
                                     SELECT /*PRG# 4050*/ coalesce(max(p.valor_n), 0) FROM tulva_fis.parametro_contabil p
                                      WHERE p.nome = 'p$dias_emissao_titulo_avulso')"))
                                 .toDouble()
                             > 0;
    DBE_DataEmissao->setEnabled(pode);
    frame::HabilitaCampo(DBE_DataEmissao, pode);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaPaineisMoeda(bool estrangeira)
{
    pnlMoedaNacional->setVisible(true);
    pnlCotacao->setVisible(estrangeira);
    pnlMoedaEstrangeira->setVisible(estrangeira);
    HistoricoRecebimento->MostraColunasEstrangeiras(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::TravaBoletoPorAutorizacao()
{
    const QVariant autorizacao = valor("SUPPLIER_CODIGO_AUTORIZACAO");
    if (vazio(autorizacao)) return;
    frame::HabilitaControles(pnlBoletoBotoes, false);
    B_Visualiza->setEnabled(true);
    B_Envia->setEnabled(true);
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() = default;

void TF_Titulo_Receber_Novo_Detalhe::ReabreBoletos()
{
    qryTituloReceberBoleto->close();
    if (Q_Titulo_Receber->active() && !Q_Titulo_Receber->isEmpty()) qryTituloReceberBoleto->open();
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaControles()
{
    // The states before the first lock of a showing are kept, to be given back by the next
    // showing that is not a consultation.
    if (travados_.empty()) {
        QList<QWidget*> controles = Corpo->findChildren<QWidget*>();
        controles += ToolBar1->findChildren<QWidget*>();
        for (QWidget* w : controles) {
            auto* edit = qobject_cast<QLineEdit*>(w);
            travados_.push_back({w, w->isEnabled(), edit && edit->isReadOnly()});
        }
    }
    frame::HabilitaControles(Corpo, false);
    for (QAbstractButton* b : ToolBar1->findChildren<QAbstractButton*>()) b->setEnabled(b == B_Sair);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    for (QPushButton* b : {B_Envia, B_Atualizar, B_Substituir, B_Complementar}) b->setEnabled(false);
    B_Sair->setEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DestravaControles()
{
    for (const Travado& t : travados_) {
        if (!t.controle) continue;
        t.controle->setEnabled(t.habilitado);
        if (auto* edit = qobject_cast<QLineEdit*>(t.controle.data())) edit->setReadOnly(t.somenteLeitura);
    }
    travados_.clear();
    Novo1->setEnabled(true);
    Grava1->setEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::PageControlChange()
{
    if (!Q_Titulo_Receber->active()) return;
    Comissao->RecolhePainel();
    QWidget* aba = PageControl1->currentWidget();
    if (aba == TS_Conversao) Conversao->Ativa(banco(), valor("CHAVE"));
    else if (aba == TS_Comissao) Comissao->Ativa(valor("CHAVE"));
    else if (aba == TS_Negociacao) Negociacao->Ativa(valor("RETORNADO_CARTEIRA_COBRANCA"));
    else if (aba == TS_Comentarios) Comentarios->Abre();
    else if (aba == TS_Serasa) Serasa->Ativa(valor("CHAVE"));
    if (PageControl1->currentWidget() == TS_Boleto) {
        const bool pode = (!vazio(valor("ID_ESPECIE_COBRANCA")) && vazio(valor("SEQUENCIAL_NOTA_SAIDA"))
                           && config("CALCULO_FATURAMENTO").toString() == QStringLiteral("METODO_A"))
                          || valor("TIPO_COBRANCA").toString() == QStringLiteral("CO") || valor("ORIGEM").toString() == QStringLiteral("F");
        for (QPushButton* b : {B_Visualiza, B_Atualizar, B_Complementar, B_Substituir}) b->setEnabled(pode);
        ReabreBoletos();
    }
    if (!consulta_) {
        HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
        AjustaDataDesconto();
        HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
        TravaBoletoPorAutorizacao();
    } else {
        BloqueiaControles();
    }
    // A title with nothing open that received something has no rate of today. Only a row in
    // edit takes it: a consultation never changes its row.
    if (editando() && valor("VALOR_ABERTO").toDouble() == 0 && HistoricoRecebimento->AlgoRecebido())
        Q_Titulo_Receber->field(QStringLiteral("COTACAO_HOJE")).setValue(0);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreListasDoTitulo()
{
    Comissao->Abre();
    HistCancelamento->Abre();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() { RecarregaTituloReceber(*Q_Titulo_Receber); }

void TF_Titulo_Receber_Novo_Detalhe::AplicaTravasInstrucoes()
{
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    AjustaDataDesconto();
    HabilitaEmpresaLocal(!PossuiInstrucao(QStringLiteral("L")));
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaCamposTitulo(bool restrito)
{
    SituacaoTravas s = situacaoTravas();
    if (!restrito) s.inserindo = true; // the editable form: every field open
    aplicaTravas(restrito ? TravasRestritas(s) : TravasCampos(s), true);
}

void TF_Titulo_Receber_Novo_Detalhe::changeEvent(QEvent* event)
{
    TF_DetailGrid2::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && consulta_) BloqueiaControles();
}

// ---------------------------------------------------------------------------------------------
// Exits of the header and "Documento".

void TF_Titulo_Receber_Novo_Detalhe::ClienteExit()
{
    if (vazio(valor("CODIGO_CLIENTE")) || !editando()) return;
    // A code that names no customer is refused, never taken silently.
    Cliente cliente;
    const std::optional<Recusa> r = LeCliente(banco(), valor("CODIGO_CLIENTE"), cliente);
    lblRazaoCliente->setText(cliente.razaoSocial);
    recusa(r, DBE_Cliente);
    lblCNPJ->setText(cliente.cgc);
}

void TF_Titulo_Receber_Novo_Detalhe::EmitenteExit()
{
    if (!editando()) return;
    Parte emitente;
    const std::optional<Recusa> r = LeEmitente(banco(), valor("CODIGO_CLIENTE_EMITENTE"), emitente);
    define("RAZAO_SOCIAL_EMITENTE", emitente.encontrada ? QVariant(emitente.razaoSocial) : QVariant());
    recusa(r, DBE_Emitente);
}

void TF_Titulo_Receber_Novo_Detalhe::AgenteExit()
{
    if (!editando()) return;
    Parte agente;
    const std::optional<Recusa> r = LeAgente(banco(), valor("CODIGO_REPRESENTANTE"), agente);
    define("NOME_REPRESENTANTE", agente.encontrada ? QVariant(agente.razaoSocial) : QVariant());
    recusa(r, DBE_Agente);
}

void TF_Titulo_Receber_Novo_Detalhe::EmpresaExit()
{
    if (editando() && !vazio(valor("CODIGO_EMPRESA")))
        define("RAZAO_SOCIAL_EMPRESA", busca(QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"), valor("CODIGO_EMPRESA")));
    // In any state: the company's parameters decide whether the cost object is asked.
    const QVariant obrigatorio = banco().scalar(QStringLiteral(R"(
        SELECT /*PRG# 4050*/ p.obrigatorio_objeto_custo FROM tulva_fin.parametros p WHERE p.codigo_empresa = :empresa)"),
                                                {{QStringLiteral("empresa"), valor("CODIGO_EMPRESA")}});
    if (obrigatorio.toInt() == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{DBE_ObjetoCusto, B_ObjetoCusto, DBE_DescricaoObjetoCusto, lblObjetoCusto})
            w->setVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::EmpresaLocalExit()
{
    if (editando() && !vazio(valor("CODIGO_EMPRESA_LOCAL")))
        define("RAZAO_SOCIAL_EMPRESA_LOCAL",
               busca(QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"), valor("CODIGO_EMPRESA_LOCAL")));
}

void TF_Titulo_Receber_Novo_Detalhe::EspecieExit()
{
    if (editando())
        define("DESCRICAO_ESPECIE", busca(QStringLiteral("tulva_fin.especie_titulo"), QStringLiteral("descricao"), QStringLiteral("codigo_especie"), valor("CODIGO_ESPECIE")));
}

void TF_Titulo_Receber_Novo_Detalhe::EmpenhoExit()
{
    if (vazio(valor("CODIGO_EMPENHO")) || !editando()) return;
    if (plano_contas_unificado == 1) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    QString descricao;
    const std::optional<Recusa> r =
        ChecaEmpenho(banco(), valor("CODIGO_EMPENHO"), valor("CODIGO_EMPRESA"), plano_contas_unificado == 1, descricao);
    define("DESCRICAO_EMPENHO", descricao);
    recusa(r, DBE_Empenho);
}

void TF_Titulo_Receber_Novo_Detalhe::ObjetoCustoExit()
{
    if (vazio(valor("CODIGO_OBJETO_CUSTO")) || !editando()) return;
    QString descricao;
    const std::optional<Recusa> r = ChecaObjetoCusto(banco(), valor("CODIGO_OBJETO_CUSTO"), descricao);
    define("DESCRICAO_OBJETO_CUSTO", descricao);
    recusa(r, DBE_ObjetoCusto);
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const QVariant& codigoEmpenho)
{
    contaContabil_ = VerificaContaContabil(banco(), codigoEmpenho, valor("CODIGO_EMPRESA"));
    const ContaContabil& c = contaContabil_;
    if (!editando()) Q_Titulo_Receber->edit();
    if (c.possuiCentroCusto == 1 && c.possuiObjetoCusto == 1) {
        define("CODIGO_OBJETO_CUSTO", c.codigoObjetoCusto);
        define("DESCRICAO_OBJETO_CUSTO", c.descricaoObjetoCusto);
        habilita(DBE_ObjetoCusto, false);
    } else if (c.possuiCentroCusto != 0) {
        habilita(DBE_ObjetoCusto, true);
    } else {
        define("CODIGO_OBJETO_CUSTO", QVariant());
        define("DESCRICAO_OBJETO_CUSTO", QVariant());
        habilita(DBE_ObjetoCusto, false);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::IndiceExit()
{
    const QVariant nacional = config("MOEDA_NACIONAL");
    const bool estrangeira = valor("CODIGO_INDICE").toDouble() != nacional.toDouble();
    lblCifra1->setVisible(estrangeira);
    lblCifra2->setVisible(estrangeira);
    if (editando()) {
        define("DESCRICAO_INDICE", busca(QStringLiteral("tulva_fin.indice"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_indice"), valor("CODIGO_INDICE")));
        // The day's rate of a foreign index, as the database writes it.
        const bool cotacao = !vazio(valor("CODIGO_INDICE")) && estrangeira;
        if (cotacao) define("COTACAO_DIA", CotacaoDia(banco(), valor("CODIGO_INDICE")));
        lblCotacaoDia->setVisible(cotacao);
        DBE_CotacaoDia->setVisible(cotacao);
    }
    // The amounts shown like the value.
    if (const platform::Field* v = Q_Titulo_Receber->findField(QStringLiteral("VALOR")))
        for (const char* nome : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
            if (platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(nome))) f->displayFormat = v->displayFormat;
}

// "Lucros e Perdas": the stored title's open value in the chosen index on its due date.
void TF_Titulo_Receber_Novo_Detalhe::IndiceLucroPerdaExit()
{
    if (!editando()) return;
    const std::optional<double> v = ValorLucroPerda(banco(), valor("CHAVE"), valor("CODIGO_INDICE_LUCRO_PERDA"));
    if (v) define("VALOR_LUCRO_PERDA", *v);
}

// The origin chosen: what each origin lets the user fill; the account follows the bank.
void TF_Titulo_Receber_Novo_Detalhe::RG_OrigemChange()
{
    const int item = RG_Origem->itemIndex();
    habilita(DBE_Empenho, true);
    habilita(DBE_Banco, true);
    B_Banco->setVisible(true);
    if (item == 1) { // Previsões: a forecast names no customer yet
        if (!vazio(valor("CODIGO_CLIENTE"))) define("CODIGO_CLIENTE", QVariant());
        lblRazaoCliente->clear();
        lblCNPJ->clear();
    }
    habilita(DBE_Cliente, true);
    const bool faturamento = item == 2;
    lblDocumentoOrigem->setVisible(faturamento);
    DBT_DocumentoOrigem->setVisible(faturamento);
    habilita(DBE_Emitente, item == 1 || item == 2 || config("UTILIZA_EMITENTE_TITULO").toInt() != 0);
    habilita(DBE_NumeroConta, !DBE_Banco->isReadOnly());
}

void TF_Titulo_Receber_Novo_Detalhe::EspecieCobrancaExit()
{
    if (!editando()) return;
    const EspecieCobranca e = LeEspecieCobranca(banco(), valor("ID_ESPECIE_COBRANCA"));
    define("DESCRICAO_ESPECIE_COBRANCA", vazio(valor("ID_ESPECIE_COBRANCA")) ? QVariant(QStringLiteral("< Todos >"))
                                         : e.encontrada                     ? QVariant(e.descricao)
                                                                            : QVariant());
    if (!naDiversos()) {
        habilita(DBE_Banco, true);
        for (QWidget* w : {DBE_MoraDiaria, DBE_Multa}) frame::HabilitaCampo(w, true);
    } else {
        ContaTitulo t = contaDaLinha();
        LimpaContaCorrente(t);
        contaNaLinha(t);
        if (e.tipo != QStringLiteral("CO")) {
            habilita(DBE_Banco, true);
            mora = 0;
            multa = 0;
            for (QWidget* w : {DBE_MoraDiaria, DBE_Multa}) frame::HabilitaCampo(w, true);
        } else {
            // The species' bank, with its default account; the new bank becomes the old one.
            define("CODIGO_BANCO", e.codigoBanco);
            BancoExit();
            BancoEnter();
            habilita(DBE_Banco, false);
            mora = e.mora;
            multa = e.multa;
        }
    }
    PageControlChange();
}

void TF_Titulo_Receber_Novo_Detalhe::BancoEnter() { OldCodBanco = valor("CODIGO_BANCO").toDouble(); }

void TF_Titulo_Receber_Novo_Detalhe::BancoExit()
{
    NewCodBanco = valor("CODIGO_BANCO").toDouble();
    if (!editando() || vazio(valor("CODIGO_BANCO"))) return;
    define("NOME_BANCO", busca(QStringLiteral("tulva_fin.banco"), QStringLiteral("nome"), QStringLiteral("codigo_banco"), valor("CODIGO_BANCO")));
    if (config("CONTA_CORRENTE_TITULO_RECEBER").toInt() != 1 || NewCodBanco == OldCodBanco) return;
    // The bank's default account, within the title's company (and its branches, when accounts go by company).
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT /*PRG# 4050*/ c.sequencial_conta_corrente, c.numero_conta, c.nome
          FROM tulva_fin.banco b
          JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
         WHERE b.codigo_banco = :banco
           AND (:filtra <> 1 OR c.codigo_empresa = :empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa)))"),
                                            {{QStringLiteral("banco"), valor("CODIGO_BANCO")},
                                             {QStringLiteral("filtra"), nUtilizaEmpresaLocal},
                                             {QStringLiteral("empresa"), valor("CODIGO_EMPRESA")}});
    if (r.rowCount() && !r.isNull(0, 1)) {
        define("SEQUENCIAL_CONTA_CORRENTE", r.value(0, 0));
        define("NUMERO_CONTA", r.value(0, 1));
        define("NOME_CONTA_CORRENTE", r.value(0, 2));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::ContaCorrenteExit()
{
    if (!PesquisarConta) return;
    PesquisarConta = false;
    // Any error resolving the number clears the account instead of reaching the user.
    try {
        const ContaResolvida c = ResolveNumeroConta(banco(), valor("CODIGO_BANCO"), valor("NUMERO_CONTA").toString(),
                                                    valor("CODIGO_EMPRESA_LOCAL"), nUtilizaEmpresaLocal == 1);
        if (c.quantidade < 2) {
            define("SEQUENCIAL_CONTA_CORRENTE", c.sequencialContaCorrente);
            define("NOME_CONTA_CORRENTE", c.nomeContaCorrente);
            if (c.quantidade == 0) define("NUMERO_CONTA", vazio(c.sequencialContaCorrente) ? QVariant() : valor("NUMERO_CONTA"));
            return;
        }
        if (c.aviso) platform::Messages::advertencia(c.aviso->texto);
        const QVariant escolhida = pesquisaContaCorrente(5);
        define("SEQUENCIAL_CONTA_CORRENTE", escolhida);
        if (platform::isNull(escolhida)) {
            define("NUMERO_CONTA", QVariant());
            define("NOME_CONTA_CORRENTE", QVariant());
        }
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception&) {
        ContaTitulo t = contaDaLinha();
        LimpaContaCorrente(t);
        contaNaLinha(t);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::B_ContaCorrenteClick()
{
    if (!B_ContaCorrente->isEnabled()) return;
    DBE_NumeroConta->setFocus(Qt::OtherFocusReason);
    const QVariant chave = pesquisaContaCorrente(5);
    if (!platform::isNull(chave)) {
        const DadosConta c = LeConta(banco(), chave);
        define("SEQUENCIAL_CONTA_CORRENTE", chave);
        define("NUMERO_CONTA", c.numeroConta);
        define("NOME_CONTA_CORRENTE", c.nome);
    }
    PesquisarConta = false;
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(const QVariant& sequencialContaCorrente)
{
    const DadosConta c = LeConta(banco(), sequencialContaCorrente);
    if (c.encontrada) define("NOME_CONTA_CORRENTE", c.nome);
    return c.encontrada;
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QStringLiteral(R"(
        SELECT /*PRG# 6025*/ c.numero_conta AS "Conta", c.nome AS "Nome", b.nome AS "Banco", a.nome AS "Agência",
               c.sequencial_conta_corrente AS "ID"
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE a.codigo_banco = :banco
           AND upper(c.nome) LIKE :wordsearch
           AND (:filtra <> 1 OR c.codigo_empresa = :empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
         ORDER BY 1)"));
    dialogo.Query->bind(QStringLiteral("banco"), valor("CODIGO_BANCO"));
    dialogo.Query->bind(QStringLiteral("filtra"), nUtilizaEmpresaLocal);
    dialogo.Query->bind(QStringLiteral("empresa"), valor("CODIGO_EMPRESA_LOCAL"));
    dialogo.ResultField = colunaRetorno;
    dialogo.WordSearch = true;
    QVariant resultado;
    dialogo.Open(resultado);
    return resultado;
}

void TF_Titulo_Receber_Novo_Detalhe::ValorExit()
{
    if (!editando()) return;
    const double v = valor("VALOR").toDouble();
    // 1. A title being entered: its amounts in the index's rate of the day and its exchange values.
    if (inserindo()) {
        Q_Cotacao->close();
        Q_Cotacao->bind(QStringLiteral("HOJE"), valor("DATA_EMISSAO"));
        Q_Cotacao->bind(QStringLiteral("ORIGEM"), valor("ORIGEM"));
        Q_Cotacao->bind(QStringLiteral("VALOR_CAMBIO_FATURAMENTO"), valor("VALOR_CAMBIO_FATURAMENTO"));
        Q_Cotacao->bind(QStringLiteral("CODIGO_INDICE"), valor("CODIGO_INDICE"));
        Q_Cotacao->open();
        const ValoresMoeda m = CalculaValoresMoeda(v, valor("CODIGO_INDICE"), CotacaoIndiceAtual(banco(), valor("CODIGO_INDICE")));
        if (m.valorAberto) define("VALOR_ABERTO", *m.valorAberto);
        if (m.valorTotalConvertido) define("VALOR_TOTAL_CONVERTIDO", *m.valorTotalConvertido);
        define("VALOR_CONVERTIDO", m.valorConvertido);
        define("VALOR_ATUALIZADO", m.valorAtualizado);
        define("VALOR_CAMBIO", Q_Cotacao->field(QStringLiteral("VALOR_CAMBIO")).value());
        define("COTACAO_HOJE", Q_Cotacao->field(QStringLiteral("COTACAO_HOJE")).value());
    }
    // 2. The foreign panels and the foreign currency's symbol.
    const bool estrangeira = valor("CODIGO_INDICE").toDouble() != config("MOEDA_NACIONAL").toDouble();
    AjustaPaineisMoeda(estrangeira);
    if (estrangeira) lblMoedaEstrangeira->setText(CifraMoeda(banco(), valor("CODIGO_INDICE")));
    // A Diversos title takes the fine and daily interest of its "CO" charge species.
    if (!naDiversos()) return;
    const MetodosMoraMulta metodos = LeMetodosMoraMulta(banco());
    const MoraMulta mm = CalculaMoraMulta(v, mora, multa, metodos.mora, metodos.multa);
    if (mm.moraDiaria) define("MORA_DIARIA", *mm.moraDiaria);
    if (mm.multa) define("MULTA", *mm.multa);
    frame::HabilitaCampo(DBE_MoraDiaria, !mm.moraDiaria);
    frame::HabilitaCampo(DBE_Multa, !mm.multa);
}

void TF_Titulo_Receber_Novo_Detalhe::VencimentoOriginalExit()
{
    if (!(inserindo() || gerou_parcela == 1)) return;
    define("DATA_VENCIMENTO", valor("DATA_VENCIMENTO_ORIGINAL"));
    frame::HabilitaCampo(DBE_Vencimento, false);
    if (!DBE_Indice->isReadOnly() && DBE_Indice->isVisible()) DBE_Indice->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::B_GerarParcelasClick()
{
    // The edit as typed: what the user sees, stored or not yet.
    if (DBE_Valor->text().trimmed().isEmpty()) {
        platform::Messages::erro(QStringLiteral("Valor deve ser digitado !"));
        if (DBE_Valor->isVisible()) DBE_Valor->setFocus();
        return;
    }
    if (editando()) Grava();
    auto* g = GerarParcelas;
    g->Label3->setText(valor("DATA_VENCIMENTO_ORIGINAL").toDate().toString(QStringLiteral("dd/MM/yyyy")));
    g->Label7->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor("VALOR").toDouble(), 'f', 2));
    g->Edit1->setText(QStringLiteral("1"));
    g->LabelValorTotal->setVisible(false);
    g->LabelValorContrato->setVisible(false);
    g->rbProjecaoDias->setChecked(true);
    platform::Dialogs::exec(*g);
    // The list reopens on the last instalment made, or on the source title.
    const QVariant chave = g->v_new_sequencial != 0 ? QVariant(g->v_new_sequencial) : valor("CHAVE");
    Q_Titulo_Receber->close();
    DefineParametrosTitulos(*Q_Titulo_Receber, 0, chave.toDouble(), true, true, true);
    Q_Titulo_Receber->open();
    Q_Titulo_Receber->edit();
    PageControl1->setCurrentWidget(TS_Documento);
    if (DBE_VencimentoOriginal->isVisible()) DBE_VencimentoOriginal->setFocus();
    gerou_parcela = 1;
}

// ---------------------------------------------------------------------------------------------
// The save: the checks before the list's row is posted, and the account check among them.

namespace {

// The account columns of the row as the account rules read them; a display column the list's
// query does not carry is left out.
const std::pair<QVariant ContaTitulo::*, const char*> kColunasConta[] = {
    {&ContaTitulo::dataBaixa, "DATA_BAIXA"},
    {&ContaTitulo::codigoEmpresa, "CODIGO_EMPRESA"},
    {&ContaTitulo::codigoEmpresaLocal, "CODIGO_EMPRESA_LOCAL"},
    {&ContaTitulo::codigoBanco, "CODIGO_BANCO"},
    {&ContaTitulo::sequencialContaCorrente, "SEQUENCIAL_CONTA_CORRENTE"},
    {&ContaTitulo::numeroConta, "NUMERO_CONTA"},
    {&ContaTitulo::nomeContaCorrente, "NOME_CONTA_CORRENTE"},
    {&ContaTitulo::seqContaCorrespondente, "SEQ_CONTA_CORRESPONDENTE"},
    {&ContaTitulo::bancoCorrespondente, "BANCO_CORRESPONDENTE"},
    {&ContaTitulo::numeroContaCorres, "NUMERO_CONTA_CORRESPONDENTE"},
    {&ContaTitulo::nomeBancoCorrespondente, "NOME_BANCO_CORRESPONDENTE"},
    {&ContaTitulo::nomeContaCorres, "NOME_CONTA_CORRES"},
};

} // namespace

ContaTitulo TF_Titulo_Receber_Novo_Detalhe::contaDaLinha() const
{
    ContaTitulo t;
    for (const auto& [membro, coluna] : kColunasConta) t.*membro = valor(coluna);
    return t;
}

void TF_Titulo_Receber_Novo_Detalhe::contaNaLinha(const ContaTitulo& t)
{
    for (const auto& [membro, coluna] : kColunasConta) {
        if (std::string_view(coluna) == "DATA_BAIXA") continue;
        platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(coluna));
        if (f && f->value() != t.*membro) define(coluna, t.*membro);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::recusa(const std::optional<Recusa>& r, QWidget* foco)
{
    if (!r) return;
    platform::MessageRequest pedido;
    pedido.kind = r->tipo;
    pedido.text = r->texto;
    pedido.caption = r->titulo;
    platform::Messages::show(pedido);
    if (foco && foco->isVisible()) foco->setFocus();
    throw platform::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    ContaTitulo t = contaDaLinha();
    MemoriaConta m{old_banco == 0 ? QVariant() : QVariant(old_banco), old_conta == 0 ? QVariant() : QVariant(old_conta),
                   PesquisarConta};
    new_banco = t.codigoBanco.toDouble();
    new_conta = t.sequencialContaCorrente.toDouble();
    const std::optional<Recusa> r = receivables::ValidaContaCorrente(banco(), t, m, nUtilizaEmpresaLocal == 1);
    contaNaLinha(t);
    PesquisarConta = m.pesquisarConta;
    old_banco = m.oldBanco.toDouble();
    old_conta = m.oldConta.toDouble();
    recusa(r, DBE_NumeroConta);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_Titulo_ReceberBeforePost()
{
    platform::Query& q = *Q_Titulo_Receber;
    // Only the mark of "Gerar" changed, or the selection buttons walk the list: no checks.
    if (platform::Field* marca = q.findField(QStringLiteral("check"));
        marca && !marca->isNull() && q.state() == DatasetState::Edit && q.oldValueOf(*marca) != marca->value())
        return;
    if (lista_->Selecionando()) return;
    platform::Connection& db = banco();
    const bool novo = inserindo();
    const QString origem = valor("ORIGEM").toString();
    if (novo) define("MANUAL", origem == QStringLiteral("D") ? 1 : 0);
    define("SEQUENCIAL_ESPECIE_TITULO", busca(QStringLiteral("tulva_fin.especie_titulo"), QStringLiteral("sequencial_especie_titulo"), QStringLiteral("codigo_especie"), valor("CODIGO_ESPECIE")));
    recusa(ChecaEspecieTitulo(valor("SEQUENCIAL_ESPECIE_TITULO")), DBE_Especie);
    // A title of origin "F" comes from a note window: the invoiced note's details, or the manual
    // note whose titles this list was opened for (it ties the title to that note).
    recusa(ChecaOrigemFaturamento(novo, origem, !F_Faturamento_Nota_Saida.isNull() || (lista_->avulsa && !F_Nota_Avulsa.isNull())));
    define("DESCRICAO_TITULO", DescricaoTitulo(db, valor("CODIGO_CLIENTE"), valor("CODIGO_EMPENHO")));
    recusa(ChecaGrupoEmpenho(db, valor("CODIGO_EMPENHO"), plano_contas_unificado == 1), DBE_Empenho);
    DadosContabeis d{novo, valor("CODIGO_EMPRESA"), valor("CODIGO_EMPENHO"), valor("CODIGO_OBJETO_CUSTO"),
                     busca(QStringLiteral("tulva_fin.parametros"), QStringLiteral("obrigatorio_objeto_custo"), QStringLiteral("codigo_empresa"), valor("CODIGO_EMPRESA"))
                             .toInt() == 1};
    if (plano_contas_unificado == 1) {
        bool limpa = false;
        recusa(ChecaPlanoUnificado(db, d, limpa), DBE_ObjetoCusto);
        if (limpa && !vazio(valor("CODIGO_OBJETO_CUSTO"))) define("CODIGO_OBJETO_CUSTO", QVariant());
    } else {
        recusa(ChecaObjetoCustoObrigatorio(d), DBE_ObjetoCusto);
    }
    define("TIPO_COBRANCA", busca(QStringLiteral("tulva_fin.especie_cobranca"), QStringLiteral("tipo"), QStringLiteral("id_especie_cobranca"), valor("ID_ESPECIE_COBRANCA")));
    ValidaContaCorrente();
    pnlCorrespondente->setVisible(!vazio(valor("SEQ_CONTA_CORRESPONDENTE")));
    recusa(ChecaAdiantamento(db, valor("CHAVE"), lista_->id_adiantamento_fornecedor, valor("VALOR").toDouble()));
    recusa(ChecaPartesAtivas(db, {valor("CODIGO_CLIENTE"), lblRazaoCliente->text(), valor("CODIGO_CLIENTE_EMITENTE"),
                                  valor("RAZAO_SOCIAL_EMITENTE").toString(), valor("CODIGO_REPRESENTANTE"),
                                  valor("NOME_REPRESENTANTE").toString()}),
           DBE_Cliente);
    const int dias = DiasEmissaoTituloAvulso(db);
    if (habilitarDataEmissao(novo, origem, dias)) {
        recusa(ChecaDataEmissao(valor("DATA_EMISSAO").toDate(), QDate::currentDate(), dias), DBE_DataEmissao);
        frame::HabilitaCampo(DBE_DataEmissao, false);
    }
    // The approval user and date shown: the creation's while nobody approved.
    const ExibicaoAprovacao aprovacao =
        ExibeAprovacao(origem, {valor("USUARIO_APROVA"), valor("DATA_APROVA")}, {valor("USUARIO_CRIACAO"), valor("DATA_CRIACAO")});
    if (aprovacao.usuario != valor("USUARIO_APROVA")) define("USUARIO_APROVA", aprovacao.usuario);
    if (aprovacao.data != valor("DATA_APROVA")) define("DATA_APROVA", aprovacao.data);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_Titulo_ReceberAfterEdit()
{
    // Items: 0 Diversos, 1 Previsões, 2 Faturamento, 3 Contrato, 4 Adiantamento, 5 Conversão or
    // Mensalidades, 6 Conversão when the academic origin is offered.
    const auto itens = RG_Origem->findChildren<QAbstractButton*>();
    const auto desliga = [&](int i) {
        if (i < itens.size()) itens[i]->setEnabled(false);
    };
    if (isVisible() && valor("ORIGEM").toString() == QStringLiteral("F")) {
        desliga(0);
        desliga(1);
        if (academico_) desliga(6);
    }
    for (int i = 2; i <= 5; ++i) desliga(i);
}

// ---------------------------------------------------------------------------------------------
// New, save and close.

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    lblCNPJ->clear();
    B_GerarParcelas->setEnabled(true);
    mora = 0;
    multa = 0;
    habilita(DBE_Empresa, true);
    lista_->id_adiantamento_fornecedor = 0;
}

// Inside the save's transaction: the bank and account the next save compares with, and the due
// date moved off a day the local company does not collect.
void TF_Titulo_Receber_Novo_Detalhe::OnCommitTitulo(int operacao)
{
    if (operacao != 0) return;
    RelacionaNota();
    old_banco = valor("CODIGO_BANCO").toDouble();
    old_conta = valor("SEQUENCIAL_CONTA_CORRENTE").toDouble();
    if (config("UTILIZA_REPLICACAO_DADOS").toInt() == 1 && !vazio(valor("CODIGO_EMPRESA"))) habilita(DBE_Empresa, false);
    // A due date on a day without collection moves at once: the row is posted and applied again
    // inside the same save (that second post finds the dates equal and stops here).
    const QDate vencimento = valor("DATA_VENCIMENTO").toDate();
    if (!vencimento.isValid()) return;
    const QDate movido = VencimentoProrrogado(banco(), valor("CODIGO_EMPRESA_LOCAL"), vencimento);
    if (!movido.isValid() || movido == vencimento) return;
    define("DATA_VENCIMENTO", movido);
    Q_Titulo_Receber->post();
    Q_Titulo_Receber->applyUpdates();
}

// A title saved from a note window is related to that window's current note (the title row is
// stored by now, in the same save). A note window without its note dataset is an error: the save
// rolls back rather than leave the title unrelated.
void TF_Titulo_Receber_Novo_Detalhe::RelacionaNota()
{
    const auto nota = [](QDialog* janela, const char* nome) -> platform::Dataset& {
        auto* q = janela->findChild<platform::Dataset*>(QString::fromLatin1(nome));
        if (!q || !q->active() || q->isEmpty())
            throw platform::Error(QStringLiteral("%1 sem a nota atual (%2)").arg(janela->objectName(), QString::fromLatin1(nome)));
        return *q;
    };
    if (F_Nota_Faturada && !lista_->avulsa) {
        platform::Dataset& q = nota(F_Nota_Faturada, "Q_Nota_Fiscal");
        RelacionaTituloNotaFaturada(banco(), valor("CHAVE"), q.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value(),
                                    q.field(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
    }
    if (F_Nota_Avulsa && lista_->avulsa) {
        platform::Dataset& q = nota(F_Nota_Avulsa, "Q_Nota_Saida");
        RelacionaTituloNotaAvulsa(banco(), valor("CHAVE"), q.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
    }
}

// The observation lines are stored before the title.
void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick()
{
    Observacoes->GravaObservacoes();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Receber_Novo_Detalhe::closeEvent(QCloseEvent* event)
{
    TF_DetailGrid2::closeEvent(event);
    if (!event->isAccepted()) return;
    if (gerou_abatimento_integral == 1) lista_->Pesquisa();
    if (gerou_parcela == 1) lista_->ReiniciaPesquisa();
    lista_->id_adiantamento_fornecedor = 0;
    HistoricoRecebimento->RestauraLegendas();
}

} // namespace tulva::receivables
