// The conference DANFE of the notes in selection key 5.
#include "fiscal_docs/printing/RelatorioDanfeConferencia.h"
#include "fiscal_docs/printing/LinhasConferencia.h"

namespace tulva::fiscal_docs::printing {

namespace {

// The notes, in the selection's order; their items apart (one narrow row each), so the note's
// columns are read once a note, not once an item.
const char* const kSqlNotas = R"(
    SELECT v.id_nota_fiscal, nf.numero_documento, nf.serie, nf.chave_acesso, nf.natureza_operacao,
           CASE WHEN nf.tipo_documento = 0 THEN 2 ELSE 1 END AS tipo_nota,
           e.razao_social AS razao_social_emitente, tulva.formata_cnpj(v.cnpj_emitente) AS cnpj_emitente,
           nf.nome_dest, tulva.formata_cnpj(nf.documento_dest) AS cnpj_cpf_destinatario,
           concat(nf.logradouro_dest, ',', nf.numero_dest) AS endereco_destinatario,
           nf.bairro_dest, nf.municipio_dest, nf.uf_dest, nf.cep_dest, nf.ie_dest AS inscricao_estadual_dest,
           to_char(nf.data_emissao, 'DD/MM/YYYY') AS data_emissao_nota,
           to_char(nf.data_saida_entrada, 'DD/MM/YYYY') AS data_saida_entrada_nota,
           CASE nf.forma_pagamento WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO'
                                   WHEN 2 THEN 'OUTROS' END AS descricao_faturamento,
           coalesce(nf.base_icms, 0) AS base_calculo_icms,
           coalesce(nf.valor_icms, 0) - coalesce(nf.valor_fcp, 0) AS valor_icms_nota,
           coalesce(nf.base_icms_st, 0) AS base_calculo_icms_st,
           coalesce(nf.valor_icms_st, 0) - coalesce(nf.valor_fcp_st, 0) AS valor_icms_st_nota,
           coalesce(nf.valor_produtos, 0) AS total_produtos, coalesce(nf.valor_frete, 0) AS valor_frete_nota,
           coalesce(nf.valor_seguro, 0) AS valor_seguro_nota, coalesce(nf.valor_desconto, 0) AS valor_desconto_nota,
           coalesce(nf.valor_outros, 0) AS despesas_acessorias, coalesce(nf.valor_ipi, 0) AS valor_ipi_nota,
           coalesce(nf.valor_total, 0) AS valor_total,
           CASE nf.modalidade_frete WHEN 0 THEN '0-Emitente' WHEN 1 THEN '1-Dest/Rem' WHEN 2 THEN '2-Terceiros'
                                    WHEN 9 THEN '9-Sem Frete' END AS modalidade_fretes,
           nf.nome_transportadora, nf.placa, nf.uf_placa, coalesce(nf.quantidade_volumes, 0) AS quantidade_volumes,
           nf.especie_volumes, coalesce(nf.peso_liquido, 0) AS peso_liquido, coalesce(nf.peso_bruto, 0) AS peso_bruto,
           nf.informacoes_complementares
      FROM tulva_nfe.vw_nfe2 v
      JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
     WHERE v.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 5)
     ORDER BY nf.data_criacao, nf.serie, nf.numero_documento, v.id_nota_fiscal)";

} // namespace

// Defined here and not in the header, which only forward-declares LinhasConferencia: the
// unique_ptr dados_ needs the complete type to delete it, so an inline destructor there would not
// compile.
RelatorioDanfeConferencia::~RelatorioDanfeConferencia() = default;

// All the reading happens here, before any printing. The selection must therefore already stand in
// tulva.clausula_in under key 5, visible to this connection, when the report is built; changing it
// afterwards has no effect on this object.
RelatorioDanfeConferencia::RelatorioDanfeConferencia(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlNotas));
    // Counted on the note statement, before the items are joined in, so notas() does not grow with
    // the item rows; 0 means the selection matched no note.
    notas_ = r.rowCount();
    faturas_ = FaturasConferencia(banco);
    dados_ = std::make_unique<LinhasConferencia>(r, ItensConferencia(banco));
    data = dados_.get();
    printIfEmpty = false;
    title = QStringLiteral("DANFE - Conferência");
    marginTop = marginBottom = marginLeft = marginRight = 8;

    const platform::ReportFont pequena{QStringLiteral("Arial"), 6};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const platform::ReportFont grande{QStringLiteral("Arial"), 11, true};
    const platform::ReportFont tarja{QStringLiteral("Arial"), 14, true};
    const double w = contentWidth();
    // A plain pointer for the lambdas below to capture by value: they run while printing, when
    // this constructor's locals are gone, and the rows it points to stay owned by dados_.
    LinhasConferencia* dados = dados_.get();

    // A new ID_NOTA_FISCAL starts a new group, so a note's rows must follow one another. The id is
    // the key because a document number can repeat between series or emitters; the query sorts by
    // it last, which settles the order of notes equal in the other sort columns.
    platform::ReportGroup& nota = addGroup(QStringLiteral("ID_NOTA_FISCAL"));
    nota.newPage = true;
    platform::ReportBand& h = nota.header;
    h.height = 92;
    // The emitter, the stripe, the note's kind and number.
    h.rectangle(0, 0, w, 30);
    h.field(2, 1, 88, 6, QStringLiteral("RAZAO_SOCIAL_EMITENTE"), grande);
    h.field(2, 8, 88, 5, QStringLiteral("CNPJ_EMITENTE"), normal).text = QStringLiteral("CNPJ: ");
    h.field(2, 14, 88, 5, QStringLiteral("NATUREZA_OPERACAO"), normal).text = QStringLiteral("Natureza da operação: ");
    h.rectangle(92, 1, 40, 22);
    // defineTarja finds the three stripe labels by these names, so a name changed here must change
    // there too.
    h.label(93, 2, 38, 6, QStringLiteral("Documento"), tarja, Qt::AlignCenter).name = QStringLiteral("ppLabel75");
    h.label(93, 9, 38, 6, QStringLiteral("para"), tarja, Qt::AlignCenter).name = QStringLiteral("ppLabel76");
    h.label(93, 16, 38, 6, QStringLiteral("Conferência"), tarja, Qt::AlignCenter).name = QStringLiteral("ppLabel77");
    // The legend for the digit in the box beside it. The query turns tipo_documento 0 into 2 and
    // everything else, null included, into 1, so the digit printed is not the stored code.
    h.label(136, 1, 20, 5, QStringLiteral("Saída: 1"), normal);
    h.label(136, 6, 20, 5, QStringLiteral("Entrada: 2"), normal);
    h.field(158, 3, 8, 6, QStringLiteral("TIPO_NOTA"), grande, Qt::AlignCenter);
    h.rectangle(157, 2.5, 9, 7);
    h.label(168, 1, 8, 5, QStringLiteral("No."), negrito);
    h.field(176, 1, w - 176, 5, QStringLiteral("NUMERO_DOCUMENTO"), negrito);
    h.label(168, 6, 10, 5, QStringLiteral("Série:"), negrito);
    h.field(178, 6, w - 178, 5, QStringLiteral("SERIE"), normal);
    h.field(2, 24, w - 4, 5, QStringLiteral("CHAVE_ACESSO"), pequena).text = QStringLiteral("Chave de acesso: ");
    // The recipient.
    h.label(0, 32, w, 5, QStringLiteral("Destinatário/Remetente"), negrito);
    h.rectangle(0, 37, w, 22);
    h.field(2, 38, 120, 5, QStringLiteral("NOME_DEST"), normal).text = QStringLiteral("Nome/Razão Social: ");
    h.field(125, 38, w - 127, 5, QStringLiteral("CNPJ_CPF_DESTINATARIO"), normal).text = QStringLiteral("CNPJ/CPF: ");
    h.field(2, 43, 120, 5, QStringLiteral("ENDERECO_DESTINATARIO"), normal).text = QStringLiteral("Endereço: ");
    h.field(125, 43, w - 127, 5, QStringLiteral("BAIRRO_DEST"), normal).text = QStringLiteral("Bairro: ");
    h.field(2, 48, 90, 5, QStringLiteral("MUNICIPIO_DEST"), normal).text = QStringLiteral("Município: ");
    h.field(95, 48, 25, 5, QStringLiteral("UF_DEST"), normal).text = QStringLiteral("UF: ");
    h.field(125, 48, w - 127, 5, QStringLiteral("INSCRICAO_ESTADUAL_DEST"), normal).text = QStringLiteral("IE: ");
    h.field(2, 53, 60, 5, QStringLiteral("DATA_EMISSAO_NOTA"), normal).text = QStringLiteral("Emissão: ");
    h.field(65, 53, 60, 5, QStringLiteral("DATA_SAIDA_ENTRADA_NOTA"), normal).text = QStringLiteral("Saída/Entrada: ");
    h.field(125, 53, w - 127, 5, QStringLiteral("DESCRICAO_FATURAMENTO"), normal);
    // The instalments.
    h.label(0, 61, w, 5, QStringLiteral("Fatura"), negrito);
    h.rectangle(0, 66, w, 8);
    platform::ReportElement& fatura = h.label(2, 67, w - 4, 6, {}, normal);
    fatura.name = QStringLiteral("Fatura");
    // Run for the row being printed, which fills the label created empty above. A note without
    // instalments has no entry in faturas_; QHash::value then gives an empty string and the box
    // stays blank.
    fatura.compute = [this, dados] { return faturas_.value(dados->value(QStringLiteral("ID_NOTA_FISCAL")).toLongLong()); };
    // The items' column heads.
    h.label(0, 77, w, 5, QStringLiteral("Dados do Produto"), negrito);
    // Left edges of the columns, used by the heads and the item fields alike. x, cabecalhos,
    // campos and kColunas must agree index by index. A column runs to the next edge and the last
    // one to w: Descrição, index 1, goes from 16 to 70, so its head is 54 wide.
    const double x[] = {0, 16, 70, 84, 92, 100, 108, 124, 140, 156, 172, 184};
    const char* cabecalhos[] = {"Código", "Descrição", "NCM", "CST", "CFOP", "Un.", "Quant.", "V. Unit.",
                                "V. Total", "BC ICMS", "V. ICMS", "Alíq."};
    constexpr int kColunas = 12;
    for (int i = 0; i < kColunas; ++i)
        h.label(x[i], 84, (i < kColunas - 1 ? x[i + 1] : w) - x[i], 5, QString::fromUtf8(cabecalhos[i]), pequena);
    h.line(0, 90, w, 0);

    platform::ReportBand& d = band(platform::BandKind::Detail);
    d.height = 5;
    // A row with NITEM null carries a note but no item; false keeps an empty item line off the
    // page for it, while the note's header and footer are separate bands that this test does not
    // touch.
    d.beforePrint = [dados] { return !dados->value(QStringLiteral("NITEM")).isNull(); };
    const char* campos[] = {"CODIGO_PRODUTO", "DESCRICAO", "NCM", "CST_ICMS", "CFOP", "UNIDADE_MEDIDA", "QUANTIDADE",
                            "VALOR_UNITARIO", "TOTAL_ITEM", "BASE_ICMS_ITEM", "VALOR_ICMS_ITEM", "ALIQUOTA_ICMS_ITEM"};
    for (int i = 0; i < kColunas; ++i) {
        // The field is 1 narrower than its head so that a right-aligned number does not touch the
        // next column: Quant. goes from 108 to 123 and V. Unit. starts at 124. Right alignment
        // begins at index 6, the first numeric column.
        platform::ReportElement& e =
            d.field(x[i], 0, (i < kColunas - 1 ? x[i + 1] : w) - x[i] - 1, 5, QString::fromLatin1(campos[i]), pequena,
                    i >= 6 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // Quantity and unit price share one format; from index 8 on the other applies, to the ICMS
        // rate at 11 as well as to the amounts. A column inserted before these shifts the indexes
        // tested here and in the alignment above.
        if (i == 6 || i == 7) e.format = QuantidadeConferencia;
        if (i >= 8) e.format = DinheiroConferencia;
    }

    platform::ReportBand& p = nota.footer;
    p.height = 62;
    p.label(0, 2, w, 5, QStringLiteral("Cálculo do Imposto"), negrito);
    p.rectangle(0, 7, w, 16);
    // The query delivers these with nulls already turned into 0 and the two ICMS values less their
    // FCP: valor_icms 120 with valor_fcp 20 arrives here as 100. The bases arrive unreduced.
    const struct {
        const char* rotulo;
        const char* campo;
    } totais[] = {{"Base ICMS: ", "BASE_CALCULO_ICMS"}, {"Valor ICMS: ", "VALOR_ICMS_NOTA"},
                  {"Base ICMS ST: ", "BASE_CALCULO_ICMS_ST"}, {"Valor ICMS ST: ", "VALOR_ICMS_ST_NOTA"},
                  {"Total produtos: ", "TOTAL_PRODUTOS"}, {"Frete: ", "VALOR_FRETE_NOTA"},
                  {"Seguro: ", "VALOR_SEGURO_NOTA"}, {"Desconto: ", "VALOR_DESCONTO_NOTA"},
                  {"Outras despesas: ", "DESPESAS_ACESSORIAS"}, {"IPI: ", "VALOR_IPI_NOTA"},
                  {"Valor total da nota: ", "VALOR_TOTAL"}};
    // Four cells a row, filled from the left. The note's total, i = 10, falls in column 10 % 4 = 2
    // and row 10 / 4 = 2, at y = 8 + 2 * 5 = 18, and ends at 23, the box's lower edge. A twelfth
    // entry still fits; a thirteenth would start below the box.
    for (int i = 0; i < int(std::size(totais)); ++i) {
        platform::ReportElement& e = p.field(2 + (i % 4) * (w / 4), 8 + (i / 4) * 5, w / 4 - 3, 5,
                                             QString::fromLatin1(totais[i].campo), normal);
        e.text = QString::fromUtf8(totais[i].rotulo);
        e.format = DinheiroConferencia;
    }
    p.label(0, 25, w, 5, QStringLiteral("Transportador / Volumes Transportados"), negrito);
    p.rectangle(0, 30, w, 12);
    p.field(2, 31, 100, 5, QStringLiteral("NOME_TRANSPORTADORA"), normal).text = QStringLiteral("Razão Social: ");
    p.field(105, 31, 45, 5, QStringLiteral("MODALIDADE_FRETES"), normal).text = QStringLiteral("Frete: ");
    p.field(152, 31, w - 154, 5, QStringLiteral("PLACA"), normal).text = QStringLiteral("Placa: ");
    p.field(2, 36, 45, 5, QStringLiteral("QUANTIDADE_VOLUMES"), normal).text = QStringLiteral("Quantidade: ");
    p.field(50, 36, 50, 5, QStringLiteral("ESPECIE_VOLUMES"), normal).text = QStringLiteral("Espécie: ");
    p.field(105, 36, 45, 5, QStringLiteral("PESO_LIQUIDO"), normal).text = QStringLiteral("Peso líquido: ");
    p.field(152, 36, w - 154, 5, QStringLiteral("PESO_BRUTO"), normal).text = QStringLiteral("Peso bruto: ");
    p.label(0, 44, w, 5, QStringLiteral("Dados Adicionais"), negrito);
    p.rectangle(0, 49, w, 12);
    // The reference is kept only to switch on wrapping, as this free text can be longer than one
    // line; the field is 10 high inside a box of 12.
    platform::ReportElement& adicionais = p.field(2, 50, w - 4, 10, QStringLiteral("INFORMACOES_COMPLEMENTARES"), pequena);
    adicionais.wordWrap = true;
}

// Overwrites the label texts in the group header itself, so the new stripe holds for every note of
// this report, not for one of them. Call it after construction, which creates the labels, and
// before printing. The constructor adds a single group; another one would need labels of the same
// names in its header for this loop.
void RelatorioDanfeConferencia::defineTarja(const TarjaConferencia& tarja)
{
    for (const auto& g : groups()) {
        g->header.element(QStringLiteral("ppLabel75")).text = tarja.linha1;
        g->header.element(QStringLiteral("ppLabel76")).text = tarja.linha2;
        g->header.element(QStringLiteral("ppLabel77")).text = tarja.linha3;
    }
}

} // namespace tulva::fiscal_docs::printing
