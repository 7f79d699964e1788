// The NFS-e conference report of the notes in selection key 5.
#include "fiscal_docs/printing/RelatorioNFSeConferencia.h"
#include "fiscal_docs/printing/LinhasConferencia.h"

namespace tulva::fiscal_docs::printing {

namespace {

// One row a note and distinct ISSQN value of its service items (a note without service items
// one row); GRUPO numbers the rows, the report's page groups.
const char* const kSqlNFSe = R"(
    WITH s AS (
      SELECT ns.id_nota_fiscal, s.valor_issqn_nfe, s.aliquota_issqn_nfe,
             round(coalesce(s.quantidade, 0) * coalesce(s.valor_unitario, 0) - coalesce(s.desconto_valor, 0), 2) AS total_item,
             s.aliquota_inss, s.aliquota_irrf, s.aliquota_csll, s.base_calculo_pis, s.aliquota_percentual_pis,
             s.base_calculo_cofins, s.aliquota_percentual_cofins
        FROM tulva_mat.nota_saida ns
        JOIN tulva_mat.item_nota_servico s ON s.sequencial_nota_saida = ns.sequencial_nota_saida
       WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5))
    SELECT v.id_nota_fiscal,
           row_number() OVER (ORDER BY nf.data_criacao, nf.serie, nf.numero_documento, v.id_nota_fiscal, s.valor_issqn_nfe) AS grupo,
           nf.numero_documento, nf.serie, nf.chave_acesso, nf.situacao,
           e.razao_social AS razao_social_emitente,
           'Telefone: ' || coalesce(e.fone, '') AS telefone_emitente,
           'Inscr. Estadual/RG: ' || coalesce(e.inscricao_estadual, '') AS ie_emitente,
           'Email: ' || coalesce(e.email, '') AS email_emitente,
           'CNPJ/CPF: ' || coalesce(tulva.formata_cnpj(v.cnpj_emitente), '') AS cnpj_emitente,
           'Incrição Municipal: ' || coalesce(e.inscricao_municipal, '') AS im_emitente,
           'Código Atividade: ' || coalesce(max(ns.codigo_atividade_servico), '') AS atividade_emitente,
           'Código: ' || coalesce(nf.natureza_operacao, '') AS natureza_operacao,
           concat(e.cep, ' - ', e.logradouro, '. ', e.numero_endereco, ' - ', e.bairro) AS endereco_remetente,
           nf.nome_dest, tulva.formata_cnpj(nf.documento_dest) AS cnpj_cpf_destinatario,
           concat(nf.logradouro_dest, ',', nf.numero_dest) AS endereco_destinatario, nf.bairro_dest, nf.municipio_dest,
           nf.uf_dest, to_char(nf.data_emissao, 'DD/MM/YYYY') AS data_emissao_nota,
           to_char(localtimestamp(0), 'HH24:MI:SS') AS hora_saida,
           coalesce(nf.valor_total, 0) AS valor_total_nota, tulva.extenso(coalesce(nf.valor_total, 0)) AS valor_total_extenso,
           CASE nf.modalidade_frete WHEN 0 THEN 1 WHEN 1 THEN 2 END AS modalidade_fretes,
           coalesce(sum(round(s.total_item * coalesce(s.aliquota_inss, 0) / 100, 2)), 0) AS valor_inss,
           coalesce(sum(round(s.total_item * coalesce(s.aliquota_irrf, 0) / 100, 2)), 0) AS valor_irrf,
           coalesce(sum(round(s.total_item * coalesce(s.aliquota_csll, 0) / 100, 2)), 0) AS valor_csll,
           coalesce(sum(round(coalesce(s.base_calculo_pis, 0) * coalesce(s.aliquota_percentual_pis, 0) / 100, 2)), 0) AS valor_pis,
           coalesce(sum(round(coalesce(s.base_calculo_cofins, 0) * coalesce(s.aliquota_percentual_cofins, 0) / 100, 2)), 0)
             AS valor_cofins,
           replace(to_char(max(s.aliquota_issqn_nfe), 'FM999990.00'), '.', ',') || '%' AS aliquotaiss,
           coalesce(sum(s.valor_issqn_nfe), 0) AS valor_issqn,
           nf.vtottrib AS valor_aprox_tributos,
           CASE WHEN nf.vtottrib IS NOT NULL AND nf.valor_total > 0
                THEN replace(to_char(round(nf.vtottrib / nf.valor_total * 100, 2), 'FM990.00'), '.', ',') || '%' END
             AS percentual_aprox_tributos
      FROM tulva_nfe.vw_nfe2 v
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      LEFT JOIN s ON s.id_nota_fiscal = nf.id_nota_fiscal
     WHERE v.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
     GROUP BY v.id_nota_fiscal, v.cnpj_emitente, nf.id_nota_fiscal, e.codigo_empresa, s.valor_issqn_nfe
     ORDER BY grupo)";

// The situation of the report's first row (the notes in the report's order).
const char* const kSqlPrimeiraSituacao = R"(
    SELECT nf.situacao
      FROM tulva_nfe.vw_nfe2 v
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
     WHERE v.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
     ORDER BY nf.data_criacao, nf.serie, nf.numero_documento, v.id_nota_fiscal
     LIMIT 1)";

} // namespace

// Speaks for the whole selection through its first note alone. The sort columns are those the
// report numbers its rows by, less the ISSQN value, which only orders rows within a note; so the
// note found here is the one on the report's first page. Keep both orders alike, and call this
// with the same key 5 selection in place.
QString SituacaoConferenciaNFSe(platform::Connection& banco)
{
    return banco.scalar(QString::fromUtf8(kSqlPrimeiraSituacao)).toString();
}

// Placed after the include of LinhasConferencia.h, because destroying the unique_ptr dados_ needs
// that type complete.
RelatorioNFSeConferencia::~RelatorioNFSeConferencia() = default;

RelatorioNFSeConferencia::RelatorioNFSeConferencia(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlNFSe));
    // These are page groups, not notes. Service items with ISSQN values 10, 10 and 25 give their
    // note two rows: one for the value 10, with VALOR_ISSQN 20, and one for 25. Items with a null
    // value form a row of their own.
    linhas_ = r.rowCount();
    faturas_ = FaturasConferencia(banco);
    dados_ = std::make_unique<LinhasConferencia>(r, ItensConferencia(banco));
    data = dados_.get();
    printIfEmpty = false;
    title = QStringLiteral("NFS-e - Conferência");
    marginTop = marginBottom = marginLeft = marginRight = 8;

    const platform::ReportFont pequena{QStringLiteral("Arial"), 6};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const platform::ReportFont grande{QStringLiteral("Arial"), 11, true};
    const double w = contentWidth();
    LinhasConferencia* dados = dados_.get();

    // The key is GRUPO and not the note's id: row_number gives each row of the query its own
    // number, so two rows of one note, adjacent in the order, still become separate groups, each
    // on a new page.
    platform::ReportGroup& grupo = addGroup(QStringLiteral("GRUPO"));
    grupo.newPage = true;
    platform::ReportBand& h = grupo.header;
    h.height = 96;
    // The emitter.
    h.rectangle(0, 0, w, 36);
    // The emitter's fields mostly get no caption text here because the query already puts it into
    // the value, as in 'Email: ' || coalesce(e.email, ''). The coalesce matters: in SQL a null
    // joined with || would make the whole value null and lose the caption as well.
    h.field(2, 1, 130, 6, QStringLiteral("RAZAO_SOCIAL_EMITENTE"), grande);
    h.field(2, 8, 130, 5, QStringLiteral("ENDERECO_REMETENTE"), normal);
    h.field(2, 13, 64, 5, QStringLiteral("CNPJ_EMITENTE"), normal);
    h.field(68, 13, 64, 5, QStringLiteral("IM_EMITENTE"), normal);
    h.field(2, 18, 64, 5, QStringLiteral("IE_EMITENTE"), normal);
    h.field(68, 18, 64, 5, QStringLiteral("TELEFONE_EMITENTE"), normal);
    h.field(2, 23, 64, 5, QStringLiteral("EMAIL_EMITENTE"), normal);
    h.field(68, 23, 64, 5, QStringLiteral("ATIVIDADE_EMITENTE"), normal);
    h.field(2, 28, 130, 5, QStringLiteral("NATUREZA_OPERACAO"), normal);
    h.label(136, 1, 40, 6, QStringLiteral("NFS-e"), grande);
    h.label(136, 8, 14, 5, QStringLiteral("No."), negrito);
    h.field(150, 8, w - 150, 5, QStringLiteral("NUMERO_DOCUMENTO"), negrito);
    h.label(136, 13, 14, 5, QStringLiteral("Série:"), negrito);
    h.field(150, 13, w - 150, 5, QStringLiteral("SERIE"), normal);
    h.field(136, 18, w - 136, 5, QStringLiteral("DATA_EMISSAO_NOTA"), normal).text = QStringLiteral("Emissão: ");
    // HORA_SAIDA is not a column of the note: the query takes it from the database's
    // localtimestamp, so it tells when the report was read, while the date above it is the note's
    // issue date.
    h.field(136, 23, w - 136, 5, QStringLiteral("HORA_SAIDA"), normal).text = QStringLiteral("Hora: ");
    h.label(136, 28, w - 136, 5, QStringLiteral("Documento para Conferência"), negrito);
    // The taker.
    h.label(0, 38, w, 5, QStringLiteral("Tomador de Serviços"), negrito);
    h.rectangle(0, 43, w, 17);
    h.field(2, 44, 120, 5, QStringLiteral("NOME_DEST"), normal).text = QStringLiteral("Nome/Razão Social: ");
    h.field(125, 44, w - 127, 5, QStringLiteral("CNPJ_CPF_DESTINATARIO"), normal).text = QStringLiteral("CNPJ/CPF: ");
    h.field(2, 49, 120, 5, QStringLiteral("ENDERECO_DESTINATARIO"), normal).text = QStringLiteral("Endereço: ");
    h.field(125, 49, w - 127, 5, QStringLiteral("BAIRRO_DEST"), normal).text = QStringLiteral("Bairro: ");
    h.field(2, 54, 90, 5, QStringLiteral("MUNICIPIO_DEST"), normal).text = QStringLiteral("Município: ");
    h.field(95, 54, 25, 5, QStringLiteral("UF_DEST"), normal).text = QStringLiteral("UF: ");
    // The instalments.
    h.label(0, 62, w, 5, QStringLiteral("Fatura"), negrito);
    h.rectangle(0, 67, w, 8);
    platform::ReportElement& fatura = h.label(2, 68, w - 4, 6, {}, normal);
    fatura.name = QStringLiteral("Fatura");
    // Looked up by the note's id, not by GRUPO, so a note split over several pages shows the same
    // instalments on each of them. A note without instalments gives an empty string.
    fatura.compute = [this, dados] { return faturas_.value(dados->value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong()); };
    // The services' column heads.
    h.label(0, 79, w, 5, QStringLiteral("Discriminação dos Serviços"), negrito);
    // The service table has its own, shorter set of edges; x, cabecalhos, campos and kColunas must
    // stay equal in length. Descrição runs from 20 to 120, and the last column, V. Total, from 176
    // to w.
    const double x[] = {0, 20, 120, 136, 156, 176};
    const char* cabecalhos[] = {"Código", "Descrição", "Un.", "Quant.", "V. Unit.", "V. Total"};
    constexpr int kColunas = 6;
    for (int i = 0; i < kColunas; ++i)
        h.label(x[i], 86, (i < kColunas - 1 ? x[i + 1] : w) - x[i], 5, QString::fromUtf8(cabecalhos[i]), pequena);
    h.line(0, 92, w, 0);

    platform::ReportBand& d = band(platform::BandKind::Detail);
    d.height = 5;
    // Rows with a null NITEM have no service to list, so their detail line is skipped.
    d.beforePrint = [dados] { return !dados->value(QStringLiteral("NITEM")).isNull(); };
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO", "UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO", "TOTAL_ITEM"};
    for (int i = 0; i < kColunas; ++i) {
        // Numbers start at index 3 here, and the same indexes choose the format below. The width
        // less 1 keeps a gap between columns: Quant. ends at 155, V. Unit. starts at 156.
        platform::ReportElement& e =
            d.field(x[i], 0, (i < kColunas - 1 ? x[i + 1] : w) - x[i] - 1, 5, QString::fromLatin1(campos[i]), pequena,
                    i >= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (i == 3 || i == 4) e.format = QuantidadeConferencia;
        if (i == 5) e.format = DinheiroConferencia;
    }

    platform::ReportBand& p = grupo.footer;
    p.height = 48;
    // The amount of the whole note, in figures and then in words. A note split by ISSQN value
    // repeats it on each of its pages, so these totals must not be added up across pages; the
    // taxes below, from INSS to ISSQN, cover only the page's own group.
    platform::ReportElement& total = p.field(0, 2, w, 5, QStringLiteral("VALOR_TOTAL_NOTA"), negrito);
    total.text = QStringLiteral("VALOR TOTAL DA NOTA = R$ ");
    total.format = DinheiroConferencia;
    p.field(0, 7, w, 5, QStringLiteral("VALOR_TOTAL_EXTENSO"), normal).text = QStringLiteral("Valor por extenso: ");
    p.label(0, 13, w, 5, QStringLiteral("Retenções e Impostos"), negrito);
    p.rectangle(0, 18, w, 22);
    // The retentions are rounded item by item and then summed: two items of 1.00 at 0.5 % give
    // 0.01 each, so 0.02, where 2.00 taken at once would give 0.01. INSS, IRRF and CSLL apply to
    // quantity times price less discount, PIS and COFINS to their own bases. Nulls arrive as 0,
    // except in VALOR_APROX_TRIBUTOS, which stays null.
    const struct {
        const char* rotulo;
        const char* campo;
    } totais[] = {{"INSS: ", "VALOR_INSS"},   {"IRRF: ", "VALOR_IRRF"},     {"CSLL: ", "VALOR_CSLL"},
                  {"PIS: ", "VALOR_PIS"},     {"COFINS: ", "VALOR_COFINS"}, {"Valor do ISSQN: ", "VALOR_ISSQN"},
                  {"Valor aproximado dos tributos: ", "VALOR_APROX_TRIBUTOS"}};
    // Three cells a row, 6 apart. The seventh entry, i = 6, opens the third row at y = 19 + 2 * 6
    // = 31, and the two fields after the loop take the remaining cells of that row. An eighth
    // entry would print over the percentage.
    for (int i = 0; i < int(std::size(totais)); ++i) {
        platform::ReportElement& e = p.field(2 + (i % 3) * (w / 3), 19 + (i / 3) * 6, w / 3 - 3, 5,
                                             QString::fromLatin1(totais[i].campo), normal);
        e.text = QString::fromUtf8(totais[i].rotulo);
        e.format = DinheiroConferencia;
    }
    // Ready text from the query, with decimal comma and percent sign, hence no format: 12.5 of
    // taxes on a total of 100 arrives as "12,50%". It is null when the note has no vtottrib or its
    // total is not above 0, which also avoids a division by zero.
    p.field(2 + w / 3, 31, w / 3 - 3, 5, QStringLiteral("PERCENTUAL_APROX_TRIBUTOS"), normal).text =
        QStringLiteral("Percentual dos tributos: ");
    // The highest ISSQN rate among the group's items, which share the ISSQN value but not
    // necessarily the rate. It is text as well, 5 arriving as "5,00%", and null for a note without
    // service items.
    p.field(2 + 2 * (w / 3), 31, w / 3 - 3, 5, QStringLiteral("ALIQUOTAISS"), normal).text = QStringLiteral("Alíquota ISS: ");
}

} // namespace tulva::fiscal_docs::printing
