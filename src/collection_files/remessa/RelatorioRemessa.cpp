// The "Remessa Bancária" report of one remittance.
#include "collection_files/remessa/RelatorioRemessa.h"

#include <QLocale>

namespace tulva::cob::remessa {

QString SqlRelatorioRemessa()
{
    return QStringLiteral(R"(
SELECT /*PRG# 7571*/ tulva.usuario_banco() AS usuario_user,
       i.sequencial_instrucao_receber, i.sequencial_remessa, i.codigo_instrucao_cobranca, i.sequencial_titulo_receber,
       i.data, i.usuario, i.complemento,
       t.numero_titulo, t.data_emissao, t.data_vencimento,
       CASE WHEN tulva_fin.possue_instrucao_remessa(i.sequencial_remessa, t.sequencial_titulo_receber,
                                                    i.codigo_instrucao_cobranca) = 0 THEN t.valor ELSE 0 END AS valor,
       CASE WHEN ic.campo_modificacao = 'A' AND i.complemento ~ '^\s*[0-9]+([.,][0-9]+)?\s*$'
            THEN replace(trim(i.complemento), ',', '.')::numeric ELSE 0 END AS valor_abatimento,
       c.razao_social AS razao_social_cliente, ic.descricao AS descricao_instrucao,
       r.codigo_banco, r.numero_remessa, r.data AS data_remessa, r.codigo_empresa,
       e.razao_social AS razao_social_empresa, b.nome AS nome_banco
  FROM tulva_fin.instrucao_titulo i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
  JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
  JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  JOIN tulva_fin.remessa r ON r.sequencial_remessa = i.sequencial_remessa
  JOIN tulva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
  JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
 WHERE i.sequencial_remessa = :SEQUENCIAL_REMESSA
 ORDER BY i.sequencial_remessa, t.numero_titulo, i.codigo_instrucao_cobranca)");
}

namespace {

QString dinheiro(double valor)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(valor, 'f', 2);
}

} // namespace

RelatorioRemessa::RelatorioRemessa(platform::Connection& banco, double sequencialRemessa, const QImage& logo)
{
    const platform::Result r = banco.exec(SqlRelatorioRemessa(), {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa}});
    for (int i = 0; i < r.rowCount(); ++i) {
        totalValor_ += r.value(i, QStringLiteral("valor")).toDouble();
        totalAbatimento_ += r.value(i, QStringLiteral("valor_abatimento")).toDouble();
    }
    linhas_ = r.rowCount();
    // The header shows the first row's values (none for a remittance without items).
    auto cabecalho = [&r](const QString& campo) {
        return r.rowCount() == 0 ? QString() : platform::displayText(r.value(0, campo));
    };
    dados_ = std::make_unique<platform::TableRowSource>(r);
    data = dados_.get();
    title = QStringLiteral("Remessa Bancária");
    marginTop = marginBottom = marginLeft = marginRight = 6.35;

    const platform::ReportFont titulo{QStringLiteral("Arial"), 12, true};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    auto valor = [](const QVariant& v) { return dinheiro(v.toDouble()); };

    platform::ReportBand& topo = band(platform::BandKind::PageHeader);
    topo.height = 40;
    if (!logo.isNull()) topo.image(0, 0, 30, 15, logo).keepAspect = true;
    topo.label(0, 0, contentWidth(), 8, QStringLiteral("Remessa de Títulos Bancários"), titulo, Qt::AlignCenter);
    topo.label(0, 16, 20, 5, QStringLiteral("Empresa:"), negrito);
    topo.label(20, 16, 120, 5, cabecalho(QStringLiteral("razao_social_empresa")), normal);
    topo.label(0, 21, 20, 5, QStringLiteral("Banco:"), negrito);
    topo.label(20, 21, 80, 5, cabecalho(QStringLiteral("nome_banco")), normal);
    topo.label(0, 26, 20, 5, QStringLiteral("Remessa:"), negrito);
    topo.label(20, 26, 25, 5, QString::number(sequencialRemessa, 'f', 0), normal);
    topo.label(50, 26, 28, 5, QStringLiteral("Número Remessa: "), negrito);
    topo.label(78, 26, 20, 5, cabecalho(QStringLiteral("numero_remessa")), normal);
    topo.label(105, 26, 12, 5, QStringLiteral("Data:"), negrito);
    topo.label(117, 26, 40, 5, cabecalho(QStringLiteral("data_remessa")).left(10), normal);
    const double larguras[] = {25, 55, 18, 18, 22, 35, 24};
    const char* titulos[] = {"No. Título", "Sacado", "Emissão", "Vencimento", "Valor", "Instrução", "Valor Abatimento"};
    const char* colunas[] = {"numero_titulo", "razao_social_cliente", "data_emissao", "data_vencimento", "valor",
                             "descricao_instrucao", "valor_abatimento"};
    double x = 0;
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 5;
    for (int i = 0; i < 7; ++i) {
        const bool numero = i == 4 || i == 6;
        const Qt::Alignment alinha = (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        topo.label(x, 33, larguras[i], 5, QString::fromUtf8(titulos[i]), negrito, alinha);
        auto& campo = detalhe.field(x, 0, larguras[i], 5, QString::fromLatin1(colunas[i]), normal, alinha);
        if (numero) campo.format = valor;
        x += larguras[i];
    }
    topo.line(0, 39, contentWidth(), 0);

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 8;
    resumo.line(0, 1, contentWidth(), 0);
    resumo.label(0, 2, 25, 5, QStringLiteral("Total"), negrito);
    resumo.label(25 + 55 + 18 + 18, 2, 22, 5, dinheiro(totalValor_), negrito, Qt::AlignRight | Qt::AlignVCenter);
    resumo.label(25 + 55 + 18 + 18 + 22 + 35, 2, 24, 5, dinheiro(totalAbatimento_), negrito, Qt::AlignRight | Qt::AlignVCenter);

    platform::ReportBand& rodape = band(platform::BandKind::PageFooter);
    rodape.height = 6;
    rodape.line(0, 0, contentWidth(), 0);
    rodape.label(0, 1, 60, 5, QStringLiteral("Tulva - Sistemas Corporativos"), normal);
    rodape.label(62, 1, 15, 5, QStringLiteral("Emissão:"), normal);
    rodape.system(77, 1, 35, 5, platform::SystemValue::DataHora, normal);
    rodape.label(115, 1, 15, 5, QStringLiteral("Usuário:"), normal);
    rodape.label(130, 1, 30, 5, cabecalho(QStringLiteral("usuario_user")), normal);
    rodape.label(165, 1, 10, 5, QStringLiteral("Pag.:"), normal);
    rodape.system(175, 1, 20, 5, platform::SystemValue::Pagina, normal);
}

int RelatorioRemessa::linhas() const { return linhas_; }

} // namespace tulva::cob::remessa
