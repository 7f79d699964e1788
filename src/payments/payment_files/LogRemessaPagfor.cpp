// The log of a payment file's faults: written apart, by run, and shown as a listing.
#include "payments/payment_files/LogRemessaPagfor.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "platform/AnotherConnection.h"
#include "platform/Database.h"
#include "platform/Query.h"

namespace tulva::payments {

// Stores the faults of a payment run and shows them as a printed listing. GravaLogRemessa returns
// the key under which the rows were committed; MostraLogRemessa passes that key to the report,
// whose query reads the same rows back in their order. The report's constructor lays out the bands
// and binds the key but does not open the query. The caller fills the three header labels, opens
// the query and starts the preview.
qint64 GravaLogRemessa(platform::Connection& banco, const QString& programa,
                       const std::vector<ExecucaoRemessaPagamento::Falha>& falhas)
{
    auto log = platform::openAnotherConnection(banco);
    frame::HabilitaPapel(*log);
    // The three lists are parallel: position i in each belongs to the same fault. Appending to one
    // without the others would pair titles with the wrong messages, because unnest joins the
    // arrays by position. WITH ORDINALITY then numbers the rows from 1, which becomes ordem.
    QVariantList titulos, fornecedores, mensagens;
    for (const auto& f : falhas) {
        titulos << f.titulo;
        fornecedores << f.fornecedor;
        mensagens << f.mensagem;
    }
    platform::Transaction t(*log);
    // The sequence gives concurrent runs different keys. A sequence value is not returned on
    // rollback, so gaps between keys are normal.
    const qint64 execucao = log->scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_execucao_remessa_pagfor')")).toLongLong();
    // One statement for the whole log: the faults travel as three arrays, in their order.
    log->execute(QStringLiteral(R"(
        INSERT %1 INTO tulva_fin.log_remessa_pagfor (id_execucao, ordem, sequencial_titulo_pagar, codigo_fornecedor, observacao, usuario)
        SELECT :execucao, f.ordem, f.titulo, f.fornecedor, left(f.mensagem, 4000), :usuario
          FROM unnest(CAST(:titulos AS numeric[]), CAST(:fornecedores AS numeric[]), CAST(:mensagens AS text[]))
               WITH ORDINALITY AS f(titulo, fornecedor, mensagem, ordem))").arg(programa),
                 {{QStringLiteral("execucao"), execucao},
                  {QStringLiteral("usuario"), frame::UsuarioBanco(banco)},
                  {QStringLiteral("titulos"), platform::arrayLiteral(titulos)},
                  {QStringLiteral("fornecedores"), platform::arrayLiteral(fornecedores)},
                  {QStringLiteral("mensagens"), platform::arrayLiteral(mensagens)}});
    // The commit has to come before the key is handed out, as the report reads the rows through
    // another connection and would not see them uncommitted.
    t.commit();
    return execucao;
}

namespace {

// Returns the element it was given, so that a label can be created, named and bound to a reference
// member in a single initializer.
platform::ReportElement& Nomeado(platform::ReportElement& e, const char* nome)
{
    e.name = QString::fromLatin1(nome);
    return e;
}

} // namespace

// Members are initialized in the order the header declares them: Q_Relatorio must stay ahead of
// linhas_, which is built on the query it points to.
TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(platform::Database& banco, qint64 execucao)
    : frame::TF_Relatorio_Default(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")),
      Q_Relatorio(std::make_unique<platform::Query>(banco)),
      QRLabel2(Nomeado(QRBand2.label(0, 19, contentWidth(), 5, {}, {QStringLiteral("Arial"), 9, true}), "QRLabel2")),
      QRLabel3(Nomeado(QRBand2.label(0, 24, contentWidth() / 2, 5, {}, {QStringLiteral("Arial"), 9, true}), "QRLabel3")),
      QRLabel11(Nomeado(QRBand2.label(contentWidth() / 2, 24, contentWidth() / 2, 5, {}, {QStringLiteral("Arial"), 9, true}),
                        "QRLabel11")),
      linhas_(*Q_Relatorio)
{
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    // The left joins keep a fault whose title is not found: it still prints with its key, code and
    // observation. The supplier's name is reached through the title, so it is blank in that case
    // together with the title's number.
    Q_Relatorio->setSql(QStringLiteral(R"(
        SELECT l.sequencial_titulo_pagar, t.numero_titulo, l.codigo_fornecedor, f.razao_social, l.observacao
          FROM tulva_fin.log_remessa_pagfor l
          LEFT JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = l.sequencial_titulo_pagar
          LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
         WHERE l.id_execucao = :execucao
         ORDER BY l.ordem)"));
    Q_Relatorio->bind(QStringLiteral("execucao"), execucao);
    data = &linhas_;
    paperMm = {210, 297};
    QRBand2.height = 38;
    const double w = contentWidth();
    const platform::ReportFont cabecalho{QStringLiteral("Arial"), 8, true};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    // Key, title, supplier (code and name), observation.
    const double chave = 18, titulo = 28, codigo = 14, nome = 50;
    // The observation gets whatever the fixed columns leave. They take 18 + 28 + 14 + 50 = 110 mm,
    // so a content width of 190 would leave 80.
    const double observacao = w - chave - titulo - codigo - nome;
    QRBand2.label(0, 31, chave, 5, QStringLiteral("Chave"), cabecalho);
    QRBand2.label(chave, 31, titulo, 5, QStringLiteral("Título"), cabecalho);
    QRBand2.label(chave + titulo, 31, codigo + nome, 5, QStringLiteral("Fornecedor"), cabecalho);
    QRBand2.label(w - observacao, 31, observacao, 5, QStringLiteral("Observação"), cabecalho);
    QRBand2.line(0, 36.5, w, 0);

    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 5;
    // Fields are 2 mm narrower than their columns, which keeps neighbouring values apart.
    detalhe.field(0, 0, chave - 2, 5, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), normal);
    detalhe.field(chave, 0, titulo - 2, 5, QStringLiteral("NUMERO_TITULO"), normal);
    detalhe.field(chave + titulo, 0, codigo - 2, 5, QStringLiteral("CODIGO_FORNECEDOR"), normal);
    detalhe.field(chave + titulo + codigo, 0, nome - 2, 5, QStringLiteral("RAZAO_SOCIAL"), normal);
    // A long message takes the lines it needs.
    platform::ReportElement& mensagem = detalhe.field(w - observacao, 0.5, observacao, 4, QStringLiteral("OBSERVACAO"), normal,
                                                      Qt::AlignLeft | Qt::AlignTop);
    mensagem.wordWrap = true;
    mensagem.stretch = true;
}

// Defined here and not in the header, where platform::Query is only forward declared: unique_ptr
// needs the complete type to delete it.
TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() = default;

void MostraLogRemessa(qint64 execucao, const ExecucaoRemessaPagamento& e)
{
    TF_Relatorio_Log_Remessa_Pagfor relatorio(frame::DataModule_Library->Data_Base, execucao);
    // The labels were created with empty texts, so they must be filled before the preview starts.
    // The report is a local object and lives only until preview returns.
    relatorio.QRLabel2.text = QStringLiteral("Empresa: ") + e.pagamento(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    relatorio.QRLabel3.text = QStringLiteral("Data Pagamento: ") + e.dataPagamento().toString(QStringLiteral("dd/MM/yyyy"));
    relatorio.QRLabel11.text = QStringLiteral("Número Pagamento: ") + e.pagamento(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
    relatorio.Q_Relatorio->close();
    relatorio.Q_Relatorio->open();
    relatorio.preview();
}

} // namespace tulva::payments
