// The manual-title report: one title's fields on a page, previewed or stored as its approval PDF.
#include "receivables/RelatorioTituloManual.h"

#include "frame/Arquivos.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"

#include <QDir>
#include <QFile>

namespace tulva::receivables {

namespace {

using platform::ReportFont;

QString Dinheiro(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("#,##0.00"), v.toDouble()); }
QString Quatro(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("#,##0.0000"), v.toDouble()); }
QString Data(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }
QString Texto(const QVariant& v) { return v.toString(); }

// The file made for storing is removed however the storing ends.
struct ArquivoTemporario {
    QString nome;
    ~ArquivoTemporario()
    {
        if (!nome.isEmpty()) QFile::remove(nome);
    }
};

} // namespace

QString SqlRelatorioTituloReceber()
{
    return QStringLiteral(R"(
    SELECT /*PRG# 4049*/ t.sequencial_titulo_receber AS chave, t.numero_titulo,
           '(' || lpad(t.codigo_empresa::text, 2, '0') || ') ' || e.razao_social AS empresa,
           '(' || lpad(t.codigo_empresa_local::text, 2, '0') || ') ' || el.razao_social AS empresa_local,
           et.codigo_especie || ' - ' || et.descricao AS especie,
           t.codigo_cliente || ' - ' || c.razao_social AS cliente,
           t.codigo_cliente_emitente || ' - ' || ce.razao_social AS emitente,
           t.codigo_representante || ' - ' || r.razao_social AS agente,
           t.codigo_empenho || ' - ' || em.descricao AS empenho,
           t.codigo_banco || ' - ' || b.nome AS banco,
           cc.numero_conta || ' - ' || cc.nome AS conta_corrente,
           t.data_emissao, t.data_vencimento_original, t.data_vencimento,
           i.descricao AS moeda, t.valor, t.multa, t.mora_diaria, t.desconto, t.data_desconto, t.abatimento,
           CASE WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
                THEN (t.valor - round(tulva_fin_pkg_titulo_receber.valor_liquidado(t.sequencial_titulo_receber,
                                                                                   CAST(:hoje AS timestamp),
                                                                                   t.codigo_indice), 2))
                     * tulva_fin.valor_indice(t.codigo_indice, CAST(:hoje AS timestamp))
                ELSE tulva_fin_pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber)
           END AS valor_atualizado,
           t.usuario_criacao, t.data_criacao, t.observacao,
           'TR' || t.sequencial_titulo_receber || '_' || to_char(clock_timestamp(), 'ddmmyyyy_hh24miss') AS arquivo
      FROM tulva_fin.titulo_receber t
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
      LEFT JOIN tulva_fis.empresa el ON el.codigo_empresa = t.codigo_empresa_local
      LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
      LEFT JOIN tulva_fin.cliente ce ON ce.codigo_cliente = t.codigo_cliente_emitente
      LEFT JOIN tulva_fin.representante r ON r.codigo_representante = t.codigo_representante
      LEFT JOIN tulva_ger.empenho em ON em.codigo_empenho = t.codigo_empenho
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
      LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
      LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice
      LEFT JOIN LATERAL (SELECT moeda_nacional FROM tulva.config_tulva LIMIT 1) cfg ON true
     WHERE t.sequencial_titulo_receber = :chave)");
}

RelatorioTituloManual::~RelatorioTituloManual() = default;

RelatorioTituloManual::RelatorioTituloManual(const platform::Result& titulo, const QString& usuario,
                                             std::function<QImage()> logotipo)
    : linha_(std::make_unique<platform::TableRowSource>(titulo)), logotipo_(std::move(logotipo))
{
    title = QStringLiteral("Título a Receber Manual");
    data = linha_.get();
    const double w = contentWidth();
    const ReportFont normal{QStringLiteral("Arial"), 9};
    const ReportFont negrito{QStringLiteral("Arial"), 9, true};
    ReportFont grande{QStringLiteral("Arial"), 14, true};

    platform::ReportBand& cabecalho = band(platform::BandKind::PageHeader);
    cabecalho.height = 24;
    cabecalho.image(0, 0, 40, 15).name = QStringLiteral("Logotipo");
    cabecalho.element(QStringLiteral("Logotipo")).keepAspect = true;
    cabecalho.label(45, 1, w - 45, 9, title, grande, Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.label(45, 11, w - 45, 5, QStringLiteral("Usuário: ") + usuario, normal, Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.line(0, 19, w, 0, 0.4);

    // One line a field, its caption on the left.
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    const double rotulo = 38;
    double y = 0;
    const auto linha = [&](const char* legenda, const char* campo, std::function<QString(const QVariant&)> formato) {
        detalhe.label(0, y, rotulo, 5, QString::fromUtf8(legenda), negrito);
        detalhe.field(rotulo, y, w - rotulo, 5, QString::fromLatin1(campo), normal).format = std::move(formato);
        y += 5.5;
    };
    linha("Local", "EMPRESA_LOCAL", Texto);
    linha("Chave", "CHAVE", Texto);
    linha("Número", "NUMERO_TITULO", Texto);
    linha("Empresa", "EMPRESA", Texto);
    linha("Espécie", "ESPECIE", Texto);
    linha("Cliente", "CLIENTE", Texto);
    linha("Emitente", "EMITENTE", Texto);
    linha("Agente", "AGENTE", Texto);
    linha("Conta Contábil", "EMPENHO", Texto);
    linha("Banco", "BANCO", Texto);
    linha("Conta Corrente", "CONTA_CORRENTE", Texto);
    linha("Movimento", "DATA_EMISSAO", Data);
    linha("Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Data);
    linha("Vencimento", "DATA_VENCIMENTO", Data);
    linha("Moeda", "MOEDA", Texto);
    linha("Valor", "VALOR", Dinheiro);
    linha("Multa", "MULTA", Dinheiro);
    linha("Mora Diária", "MORA_DIARIA", Quatro);
    // The discount and the date until which it applies, on one line.
    detalhe.label(0, y, rotulo, 5, QStringLiteral("Desconto"), negrito);
    detalhe.field(rotulo, y, 30, 5, QStringLiteral("DESCONTO"), normal).format = Dinheiro;
    detalhe.label(rotulo + 31, y, 22, 5, QStringLiteral("%        Até"), normal);
    detalhe.field(rotulo + 54, y, 30, 5, QStringLiteral("DATA_DESCONTO"), normal).format = Data;
    y += 5.5;
    linha("Abatimento", "ABATIMENTO", Dinheiro);
    linha("Valor Atualizado", "VALOR_ATUALIZADO", Dinheiro);
    detalhe.label(0, y, rotulo, 5, QStringLiteral("Criação"), negrito);
    detalhe.field(rotulo, y, 50, 5, QStringLiteral("USUARIO_CRIACAO"), normal).format = Texto;
    detalhe.field(rotulo + 51, y, 50, 5, QStringLiteral("DATA_CRIACAO"), normal).format = [](const QVariant& v) {
        return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    };
    y += 5.5;
    detalhe.label(0, y, rotulo, 5, QStringLiteral("Observação"), negrito);
    auto& observacao = detalhe.field(rotulo, y, w - rotulo, 5, QStringLiteral("OBSERVACAO"), normal);
    observacao.format = Texto;
    observacao.wordWrap = true;
    observacao.stretch = true;
    detalhe.height = y + 5.5;
}

void RelatorioTituloManual::prepare()
{
    logotipo_.placeIn(band(platform::BandKind::PageHeader).element(QStringLiteral("Logotipo")));
}

RelatorioGerado GeraRelatorioTitulo(platform::Connection& banco, double chave, const QDate& hoje, bool geraArquivo)
{
    const platform::Result titulo = banco.exec(SqlRelatorioTituloReceber(),
                                               {{QStringLiteral("chave"), chave}, {QStringLiteral("hoje"), hoje}});
    if (titulo.rowCount() == 0) return RelatorioGerado::SemDados;
    RelatorioTituloManual relatorio(titulo, frame::UsuarioBanco(banco).trimmed(), [&banco] { return frame::LogotipoEmpresa(banco); });
    if (!geraArquivo) {
        relatorio.preview();
        return RelatorioGerado::Visualizado;
    }

    const QString nome = titulo.value(0, QStringLiteral("arquivo")).toString() + QStringLiteral(".PDF");
    ArquivoTemporario arquivo{QDir(frame::PastaPrivadaUsuario()).filePath(nome)};
    if (!relatorio.exportPdf(arquivo.nome))
        throw platform::Error(QStringLiteral("O relatório do título %1 não foi gerado.").arg(chave, 0, 'f', 0));
    QFile pdf(arquivo.nome);
    if (!pdf.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo.nome, pdf.errorString()));
    const QByteArray conteudo = pdf.readAll();
    pdf.close();

    platform::Transaction unidade(banco);
    banco.exec(QStringLiteral(R"(
        WITH alterado AS (
            UPDATE tulva_fin.titulo_receber_anexo
               SET nome_relatorio = :nome, relatorio_aprovacao = :relatorio
             WHERE sequencial_titulo_receber = :chave
            RETURNING 1)
        INSERT INTO tulva_fin.titulo_receber_anexo
               (id_titulo_receber_anexo, sequencial_titulo_receber, nome_relatorio, relatorio_aprovacao)
        SELECT nextval('tulva_fin.sq_titulo_receber_anexo'), :chave, :nome, :relatorio
         WHERE NOT EXISTS (SELECT 1 FROM alterado))"),
               {{QStringLiteral("chave"), chave}, {QStringLiteral("nome"), nome}, {QStringLiteral("relatorio"), conteudo}});
    unidade.commit();
    return RelatorioGerado::Armazenado;
}

} // namespace tulva::receivables
