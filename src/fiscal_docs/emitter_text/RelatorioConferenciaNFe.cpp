// The outside emitter's check print: the notes of key 2 laid out like a DANFE.
#include "fiscal_docs/emitter_text/RelatorioConferenciaNFe.h"

#include <QLocale>
#include <QSet>

namespace tulva::fiscal_docs::emitter_text {

namespace {

// Each note with its items in order (a note without items keeps one row of its own).
const char* const kSqlNotas = R"(
    SELECT v.*, nf.numero_documento, nf.serie, nf.natureza_operacao, nf.chave_acesso,
           CASE WHEN nf.tipo_documento = 0 THEN 2 ELSE 1 END AS tipo_nota,
           lpad(CAST(nf.id_nota_fiscal AS text), 8, '0') AS nota_saida,
           e.razao_social AS razao_social_emitente,
           tulva.formata_cnpj(v.cnpj_emitente) AS cnpj_emitente_formatado,
           nf.nome_dest, tulva.formata_cnpj(nf.documento_dest) AS cnpj_cpf_destinatario, nf.uf_dest,
           nf.data_emissao, nf.data_saida_entrada, to_char(localtimestamp, 'HH24:MI') AS hora_saida,
           CASE nf.forma_pagamento WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO'
                                   WHEN 2 THEN 'OUTROS' END AS descricao_faturamento,
           nf.valor_total AS valor_total_nota, nf.nome_transportadora, nf.peso_bruto,
           i.nitem, i.codigo_produto, i.descricao, i.ncm, i.cfop, i.unidade, i.quantidade, i.valor_unitario,
           i.valor_total AS valor_total_item, i.cst_icms, i.base_icms, i.valor_icms
      FROM tulva_nfe.vw_nfe2 v
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_nfe.vw_item_nfe2 i ON i.id_nota_fiscal = v.id_nota_fiscal
     WHERE v.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 2)
     ORDER BY nf.numero_documento, v.id_nota_fiscal, i.nitem)";

// Takes the same key 2 selection as kSqlNotas, so both queries have to run before that key is
// cleared. Sorting by note and then by instalment number lets the constructor append each note's
// instalments in order. The due date arrives as text, while the value stays numeric for Dinheiro.
const char* const kSqlFaturas = R"(
    SELECT f.id_nota_fiscal, f.numero, to_char(f.vencimento, 'DD/MM/YYYY') AS vencimento, f.valor
      FROM tulva_nfe.vw_fatura2 f
     WHERE f.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 2)
     ORDER BY f.id_nota_fiscal, f.numero)";

// Gives a null an empty text, so a missing amount prints blank and not as 0,00. The Brazilian
// locale is named outright, so the result does not depend on the machine: 1234.5 gives "1.234,50".
QString Dinheiro(const QVariant& v)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return v.isNull() ? QString() : brasil.toString(v.toDouble(), 'f', 2);
}
// Works as Dinheiro does but with four decimals, for quantities and unit prices: 2.5 gives
// "2,5000".
QString Quantidade(const QVariant& v)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return v.isNull() ? QString() : brasil.toString(v.toDouble(), 'f', 4);
}

} // namespace

// Runs both queries and lays out the whole page here, so key 2 must already hold the notes when
// the report is created. Afterwards notas() tells whether there is anything to render.
RelatorioConferenciaNFe::RelatorioConferenciaNFe(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlNotas));
    // The query gives one row per item, so the notes are counted by distinct id: two notes with
    // three and one items make four rows but a count of 2.
    QSet<qint64> ids;
    for (int i = 0; i < r.rowCount(); ++i) ids.insert(r.value(i, QStringLiteral("id_nota_fiscal")).toLongLong());
    notas_ = int(ids.size());
    const platform::Result f = banco.exec(QString::fromUtf8(kSqlFaturas));
    for (int i = 0; i < f.rowCount(); ++i) {
        // The first instalment of a note creates its empty entry, and later ones are appended
        // after three spaces. All the instalments of a note thus form one line of text.
        QString& t = faturas_[f.value(i, QStringLiteral("id_nota_fiscal")).toLongLong()];
        if (!t.isEmpty()) t += QStringLiteral("   ");
        // The three texts go to one arg call, which replaces them in a single pass, so a percent
        // sign inside an instalment number is not taken for a place marker.
        t += QStringLiteral("%1  %2  %3").arg(f.value(i, QStringLiteral("numero")).toString(),
                                              f.value(i, QStringLiteral("vencimento")).toString(),
                                              Dinheiro(f.value(i, QStringLiteral("valor"))));
    }
    // The report owns the rows through dados_, and data is only a plain pointer to them. Replacing
    // dados_ later would leave data and the lambdas below pointing at freed rows.
    dados_ = std::make_unique<platform::TableRowSource>(r);
    data = dados_.get();
    printIfEmpty = false;
    title = QStringLiteral("NF-e - Conferência");
    marginTop = marginBottom = marginLeft = marginRight = 8;

    const platform::ReportFont pequena{QStringLiteral("Arial"), 6};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const platform::ReportFont grande{QStringLiteral("Arial"), 11, true};
    const double w = contentWidth();
    platform::TableRowSource* dados = dados_.get();

    // The group relies on the rows of a note standing together. The query sorts by document number
    // and then by id, so two notes with the same number in different series still form two groups.
    platform::ReportGroup& nota = addGroup(QStringLiteral("ID_NOTA_FISCAL"));
    nota.newPage = true;
    platform::ReportBand& h = nota.header;
    h.height = 78;
    // The emitter, the note's kind and number.
    h.rectangle(0, 0, w, 24);
    h.field(2, 1, 110, 6, QStringLiteral("RAZAO_SOCIAL_EMITENTE"), grande);
    h.field(2, 8, 110, 5, QStringLiteral("CNPJ_EMITENTE_FORMATADO"), normal).text = QStringLiteral("CNPJ: ");
    h.field(2, 14, 110, 5, QStringLiteral("NATUREZA_OPERACAO"), normal).text = QStringLiteral("Natureza da operação: ");
    h.label(120, 1, 25, 5, QStringLiteral("Saída: 1"), normal);
    h.label(120, 6, 25, 5, QStringLiteral("Entrada: 2"), normal);
    // The printed code is not the stored one: the query turns tipo_documento 0 into 2 and anything
    // else into 1, to match the two legend labels beside the box.
    h.field(146, 3, 8, 6, QStringLiteral("TIPO_NOTA"), grande, Qt::AlignCenter);
    h.rectangle(145, 2.5, 9, 7);
    h.label(158, 1, 10, 5, QStringLiteral("No."), negrito);
    h.field(168, 1, w - 168, 5, QStringLiteral("NUMERO_DOCUMENTO"), negrito);
    h.label(158, 6, 12, 5, QStringLiteral("Série:"), negrito);
    h.field(170, 6, w - 170, 5, QStringLiteral("SERIE"), normal);
    // This control number is the note's id_nota_fiscal padded with zeros to eight places, so id
    // 1234 shows as 00001234. It is neither the document number nor its series.
    h.field(120, 12, w - 122, 5, QStringLiteral("NOTA_SAIDA"), pequena).text = QStringLiteral("Controle: ");
    h.field(120, 17, w - 122, 5, QStringLiteral("CHAVE_ACESSO"), pequena);
    // The recipient.
    h.label(0, 26, w, 5, QStringLiteral("Destinatário/Remetente"), negrito);
    h.rectangle(0, 31, w, 16);
    h.field(2, 32, 120, 5, QStringLiteral("NOME_DEST"), normal).text = QStringLiteral("Nome/Razão Social: ");
    h.field(125, 32, w - 127, 5, QStringLiteral("CNPJ_CPF_DESTINATARIO"), normal).text = QStringLiteral("CNPJ/CPF: ");
    h.field(2, 38, 60, 5, QStringLiteral("DATA_EMISSAO"), normal).text = QStringLiteral("Emissão: ");
    h.field(65, 38, 60, 5, QStringLiteral("DATA_SAIDA_ENTRADA"), normal).text = QStringLiteral("Saída/Entrada: ");
    // The hour is the database clock at the moment of the query, not a value stored with the note,
    // so printing the same note again later shows another hour.
    h.field(125, 38, 30, 5, QStringLiteral("HORA_SAIDA"), normal).text = QStringLiteral("Hora: ");
    h.field(160, 38, w - 162, 5, QStringLiteral("UF_DEST"), normal).text = QStringLiteral("UF: ");
    h.field(2, 42, 120, 5, QStringLiteral("DESCRICAO_FATURAMENTO"), normal);
    // The instalments.
    h.label(0, 49, w, 5, QStringLiteral("Fatura"), negrito);
    h.rectangle(0, 54, w, 8);
    platform::ReportElement& fatura = h.label(2, 55, w - 4, 6, {}, normal);
    // Evaluated while printing, for the note of the current row. A note without instalments has no
    // entry in the hash, and value() then gives an empty text without adding one.
    fatura.compute = [this, dados] { return faturas_.value(dados->value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong()); };
    // The items' column heads.
    h.label(0, 64, w, 5, QStringLiteral("Dados do Produto"), negrito);
    // Left edges of the ten columns, used by both the heads and the detail fields so that they
    // stay aligned. A column reaches to the next edge and the last one to the page width: the
    // description runs from 18 to 78, a width of 60.
    const double x[] = {0, 18, 78, 94, 103, 111, 120, 138, 156, 174};
    const char* cabecalhos[] = {"Código", "Descrição", "NCM", "CST", "CFOP", "Un.", "Quant.", "V. Unit.", "V. Total", "ICMS"};
    for (int i = 0; i < 10; ++i)
        h.label(x[i], 71, (i < 9 ? x[i + 1] : w) - x[i], 5, QString::fromUtf8(cabecalhos[i]), pequena);
    h.line(0, 77, w, 0);

    platform::ReportBand& d = band(platform::BandKind::Detail);
    d.height = 5;
    // A note without items still has one row, from the left join, with a null NITEM. Refusing that
    // row keeps an empty item line off the page while the note's header and footer remain.
    d.beforePrint = [dados] { return !dados->value(QStringLiteral("NITEM")).isNull(); };
    // The order must match cabecalhos and x, since the three arrays are read with the same index.
    // Moving a column also means adjusting the index tests for alignment and format below.
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO", "NCM", "CST_ICMS", "CFOP", "UNIDADE",
                            "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL_ITEM", "VALOR_ICMS"};
    for (int i = 0; i < 10; ++i) {
        // The field is one unit narrower than its column, which keeps a right-aligned number from
        // touching the text of the next column.
        platform::ReportElement& e = d.field(x[i], 0, (i < 9 ? x[i + 1] : w) - x[i] - 1, 5, QString::fromLatin1(campos[i]),
                                             pequena, i >= 6 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // Columns 6 and 7, quantity and unit price, take four decimals; columns 8 and 9, item
        // total and ICMS, take two.
        if (i == 6 || i == 7) e.format = Quantidade;
        if (i >= 8) e.format = Dinheiro;
    }

    // The note's own values are repeated on every item row by the join, so the footer can read
    // them from whichever row of the group is current.
    platform::ReportBand& p = nota.footer;
    p.height = 46;
    p.label(0, 2, w, 5, QStringLiteral("Cálculo do Imposto"), negrito);
    p.rectangle(0, 7, w, 8);
    p.field(2, 8, 90, 6, QStringLiteral("VALOR_TOTAL_NOTA"), normal).text = QStringLiteral("Valor total da nota: ");
    // back() is the field added on the line above, so this must stay directly after it: another
    // element added in between would receive the money format instead.
    p.elements.back().format = Dinheiro;
    p.label(0, 17, w, 5, QStringLiteral("Transportador / Volumes Transportados"), negrito);
    p.rectangle(0, 22, w, 8);
    p.field(2, 23, 120, 6, QStringLiteral("NOME_TRANSPORTADORA"), normal).text = QStringLiteral("Razão Social: ");
    p.field(125, 23, w - 127, 6, QStringLiteral("PESO_BRUTO"), normal).text = QStringLiteral("Peso bruto: ");
    p.label(0, 32, w, 5, QStringLiteral("Dados Adicionais"), negrito);
    p.rectangle(0, 37, w, 8);
}

} // namespace tulva::fiscal_docs::emitter_text
