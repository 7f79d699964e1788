// The RPS texts of an NFS-e batch in the server's common layout and in Birigui's.
#include "fiscal_docs/nfse/TextoNFSe.h"

#include "fiscal_docs/text/EmailNFe.h"
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoNFe.h"
#include "platform/Database.h"

namespace tulva::fiscal_docs::nfse {

namespace {

// The print data of each note with receivable titles: number, total, due date ("Parcelado" for
// more than one title), the amount in words and the payer's billing address (else its address).
// concat() keeps a missing part from blanking the whole text.
const char* const kDadosImpressao = R"(
dados AS (
  SELECT ns.id_nota_fiscal,
         concat('NumeroFatura=', max(t.numero_titulo),
                '|ValorTotalLiquido=', to_char(sum(t.valor), 'FM999999999990.00'),
                '|DataVencimentoFatura=', CASE WHEN count(*) > 1 THEN 'Parcelado'
                                               ELSE to_char(max(t.data_vencimento), 'DD/MM/YYYY') END,
                '|PrestacaoServ=xxxxx',
                '|ValorExtenso=', trim(tulva.extenso(sum(t.valor))),
                '|EndCobranca=', max(coalesce(nullif(trim(c.endereco_cobranca), ''), c.endereco))) AS dadosimpressao
    FROM tulva_mat.nota_saida ns
    JOIN tulva_fin.relacionamento_titulo_receber rel ON rel.sequencial_nota_saida = ns.sequencial_nota_saida
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rel.sequencial_titulo_receber
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE ns.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
   GROUP BY ns.id_nota_fiscal),
servicos AS (
  SELECT ns.id_nota_fiscal,
         sum(round(s.base_calculo_pis * s.aliquota_percentual_pis / 100, 2)) AS pis,
         sum(round(s.base_calculo_cofins * s.aliquota_percentual_cofins / 100, 2)) AS cofins,
         sum(round(s.valor_total * s.aliquota_csll / 100, 2)) AS csll,
         sum(round(s.valor_total * s.aliquota_irrf / 100, 2)) AS irrf,
         sum(round(s.valor_total * s.aliquota_inss / 100, 2)) AS inss,
         sum(s.quantidade) AS quantidade, max(s.descricao) AS descricao, max(s.valor_unitario) AS valor_unitario,
         max(s.aliquota_issqn_nfe) AS aliquota_iss, max(s.codigo_natureza_operacao) AS natureza
    FROM tulva_mat.nota_saida ns
    JOIN tulva_mat.item_nota_servico s ON s.sequencial_nota_saida = ns.sequencial_nota_saida
   WHERE ns.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
   GROUP BY ns.id_nota_fiscal)
)";

// Shared by both layouts. `servicos` and `dados` are already grouped to one row a note, so joining
// them cannot multiply amounts: 2 titles joined directly to 3 services would give 6 rows and
// inflate both sums. Their left joins keep a note without titles or services, with Null columns; a
// note without its nota_saida or company gives no row. Taxes are rounded per service line before
// the sum: two lines of 10.00 at 0.65 % give 0.07 + 0.07 = 0.14, not 0.13.
const char* const kFontes = R"(
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN tulva_fin.cep ce ON ce.cep = e.cep
  LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
  LEFT JOIN tulva_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
  LEFT JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  LEFT JOIN servicos s ON s.id_nota_fiscal = nf.id_nota_fiscal
  LEFT JOIN dados di ON di.id_nota_fiscal = nf.id_nota_fiscal
 WHERE nf.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
)";

#define VALOR(x) "to_char(" x ", 'FM999999999990.00')"

// The common layout, one row a note of a company outside Birigui; the last column is the key.
const char* const kTagsNFSe = R"(
SELECT nf.numero_documento::text AS "NumeroRps", nf.serie AS "SerieRps",
       to_char(nf.data_emissao, 'DD/MM/YYYY') AS "DataEmissao",
       '6' AS "TipoTributacao", '2' AS "IssRetido",
       ci.codigo_municipio_ibge::text AS "CodigoCidadePrestacao",
       CASE WHEN coalesce(p.identificacao_ambiente_nfe, 2) = 2 THEN '555555' ELSE e.inscricao_municipal END
         AS "InscricaoMunicipalPrestador",
       e.razao_social AS "razaoSocialPrestador",
       ns.codigo_atividade_servico AS "CodigoTributacaoMunicipio",
       s.descricao AS "DiscriminacaoServico",
       trim_scale(s.quantidade)::text AS "QuantidadeServicos",
       )" VALOR("s.valor_unitario") R"( AS "ValorUnitarioServico",
       )" VALOR("s.aliquota_iss") R"( AS "AliquotaISS",
       )" VALOR("s.pis") R"( AS "ValorPis",
       )" VALOR("s.cofins") R"( AS "ValorCofins",
       )" VALOR("s.csll") R"( AS "ValorCsll",
       )" VALOR("s.irrf") R"( AS "ValorIr",
       )" VALOR("s.inss") R"( AS "ValorInss",
       d.inscricao_municipal AS "InscricaoMunicipalTomador",
       nf.nome_dest AS "RazaoSocialTomador", nf.logradouro_dest AS "EnderecoTomador",
       nf.numero_dest AS "NumeroTomador", nf.bairro_dest AS "BairroTomador",
       nf.codigo_municipio_dest AS "CodigoCidadeTomador", nf.municipio_dest AS "DescricaoCidadeTomador",
       nf.uf_dest AS "UfTomador", nf.pais_dest AS "PaisTomador", nf.cep_dest AS "CepTomador",
       nf.fone_dest AS "TelefoneTomador", nf.documento_dest AS "CpfCnpjTomador",
       nf.ie_dest AS "InscricaoEstadualTomador",
       nf.id_nota_fiscal::text AS "idIntegracao",
       concat(coalesce(di.dadosimpressao, ' '), '|Observacao=', ns.observacoes_corpo) AS "dadosimpressao",
       nf.id_nota_fiscal
)";
// Added to the WHERE that ends kFontes, hence the leading AND. The coalesce sends a company
// without a city to the common layout; a bare Null compared with <> would drop its notes from both
// layouts.
const char* const kSoComum = R"(
   AND upper(trim(coalesce(e.cidade, ''))) <> 'BIRIGUI')";

// Birigui's layout. Its empty fields are Null, so they give no line.
const char* const kTagsNFSeBirigui = R"(
SELECT nf.numero_documento::text AS "Numerort", nf.serie AS "codigoseriert",
       to_char(nf.data_emissao, 'DD/MM/YYYY') AS "DataEmissaoRT",
       '0' AS "NumeroNfd", nf.serie AS "CodSerieDocumento",
       to_char(nf.data_emissao, 'DD/MM/YYYY') AS "DataEmissao",
       trim_scale(s.natureza)::text AS "CodNaturezaOperacao",
       ci.codigo_municipio_ibge::text AS "CodigoCidade",
       CASE WHEN coalesce(p.identificacao_ambiente_nfe, 2) = 2 THEN '555555' ELSE e.inscricao_municipal END
         AS "InscricaoMunicipalEmissor",
       nf.nome_dest AS "RazaoTomador", nf.nome_dest AS "NomeFantasiaTomador",
       nf.logradouro_dest AS "EnderecoTomador", nf.numero_dest AS "NumeroEnderecoTomador",
       nf.municipio_dest AS "CidadeTomador", nf.uf_dest AS "EstadoTomador", nf.pais_dest AS "PaisTomador",
       nf.fone_dest AS "FoneTomador", nf.fone_dest AS "FaxTomador", nf.cep_dest AS "CepTomador",
       nf.bairro_dest AS "BairroTomador", e.email_financeiro AS "EmailTomador", nf.tipo_dest AS "tppessoa",
       nf.documento_dest AS "CpfCnpjTomador", nf.ie_dest AS "InscricaoEstadualTomador",
       d.inscricao_municipal AS "InscricaoMunicipalTomador",
       NULL::text AS "RazaoTransportadora", NULL::text AS "CpfCnpjTransportadora",
       NULL::text AS "EnderecoTransportadora",
       )" VALOR("s.pis") R"( AS "Pis",
       )" VALOR("s.cofins") R"( AS "Cofins",
       )" VALOR("s.csll") R"( AS "Csll",
       )" VALOR("s.irrf") R"( AS "Irrf",
       )" VALOR("s.inss") R"( AS "Inss",
       '0' AS "TotalDeducoesConstrucao", NULL::text AS "DescDeducoesConstrucao",
       'True' AS "TributadoNoMunicipio",
       ns.observacoes_corpo AS "Observacao",
       di.dadosimpressao AS "DADOSIMPRESSAO",
       nf.id_nota_fiscal::text AS "idIntegracao",
       nf.id_nota_fiscal
)";
// The exact opposite of kSoComum, so a note the sources find has its row in one layout's result
// and not in the other's.
const char* const kSoBirigui = R"(
   AND upper(trim(coalesce(e.cidade, ''))) = 'BIRIGUI')";

// A layout's query: the print data and service totals, its columns, the sources, its companies.
QString SqlLayout(const char* colunas, const char* filtro)
{
    // The parts join in SQL order: WITH, the two named queries, the SELECT columns, FROM and
    // WHERE, then the city condition. kDadosImpressao starts directly at a query name, so the
    // keyword has to come from here.
    return QStringLiteral("WITH ") + QString::fromUtf8(kDadosImpressao) + QString::fromUtf8(colunas) + QString::fromUtf8(kFontes)
         + QString::fromUtf8(filtro);
}

// Each note's titles and their count.
const char* const kFaturaNFSe = R"(
SELECT ns.id_nota_fiscal, )" VALOR("t.valor") R"( AS valor, t.numero_titulo,
       to_char(t.data_vencimento, 'DD/MM/YYYY') AS data_vencimento,
       count(*) OVER (PARTITION BY ns.id_nota_fiscal) AS cont
  FROM tulva_mat.nota_saida ns
  JOIN tulva_fin.relacionamento_titulo_receber rel ON rel.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rel.sequencial_titulo_receber
 WHERE ns.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
 ORDER BY ns.id_nota_fiscal, t.data_vencimento, t.numero_titulo)";

// Birigui's service lines: the note's id first (not written), ImpostoRetido last (never written).
const char* const kItensNFSeBirigui = R"(
SELECT ns.id_nota_fiscal, trim_scale(s.quantidade)::text AS "Quantidade", s.descricao AS "Descricao",
       ns.codigo_atividade_servico AS "Codatividade",
       )" VALOR("s.valor_unitario") R"( AS "ValorUnitario",
       )" VALOR("s.aliquota_issqn_nfe") R"( AS "Aliquota",
       'False' AS "ImpostoRetido"
  FROM tulva_mat.nota_saida ns
  JOIN tulva_mat.item_nota_servico s ON s.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE ns.id_nota_fiscal = ANY(CAST(:notas AS numeric[]))
 ORDER BY ns.id_nota_fiscal, s.sequencial_item_nota_servico)";

// What each note needs besides its blocks: number, layout and billing addresses.
const char* const kNotas = R"(
SELECT nf.id_nota_fiscal, nf.numero_documento::text, upper(trim(coalesce(e.cidade, ''))) = 'BIRIGUI',
       (SELECT string_agg(DISTINCT m.email, ',' ORDER BY m.email) FROM tulva_ven.entidade_email m
         WHERE m.id_entidade = nf.id_entidade_dest AND m.tipo_mail = 'FA'),
       (SELECT string_agg(DISTINCT m.email, ',' ORDER BY m.email)
          FROM tulva_ven.transportadora t JOIN tulva_ven.entidade_email m ON m.id_entidade = t.id_entidade
         WHERE t.sequencial_transportadora = nf.sequencial_transportadora AND m.tipo_mail = 'FA')
  FROM tulva_nfe.nota_fiscal nf
  LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
 WHERE nf.id_nota_fiscal = ANY(CAST(:notas AS numeric[])))";

// The maps' keys from query rows all pass through here, so they are the same qint64 that id_nota
// is looked up with.
qint64 Id(const platform::Result& r, int linha, int coluna) { return r.value(linha, coluna).toLongLong(); }

} // namespace

// The SQL repeats this rule in kNotas, kSoComum and kSoBirigui, and the copies must change
// together. If they differed, gerarNFSe could pick a layout whose result has no row for the note
// and write an RPS without its data.
bool CidadeBirigui(const QString& cidade) { return cidade.trimmed().toUpper() == u"BIRIGUI"; }

// The reads happen here and gerarNFSe works from the rows kept, so later changes in the database
// do not reach the texts. The connection is held by reference for gravaArquivos and must outlive
// this object.
TextoNFSe::TextoNFSe(platform::Connection& banco, const std::vector<qint64>& notas, const QString& impressora)
    : banco_(banco), impressora_(impressora)
{
    QVariantList ids;
    for (qint64 id : notas) ids.append(id);
    // One array parameter serves all five queries, so each SQL text stays the same whatever the
    // size of the batch.
    const platform::Params p{{QStringLiteral("notas"), platform::arrayLiteral(ids)}};
    const platform::Result r = banco_.exec(QString::fromUtf8(kNotas), p);
    // The columns are taken out of order to match Nota's fields: 1 is the number, 3 and 4 the two
    // address lists, 2 the Birigui flag. A note without billing addresses has a Null list, which
    // becomes an empty text.
    for (int i = 0; i < r.rowCount(); ++i)
        notas_.insert(Id(r, i, 0), {r.value(i, 1).toString(), r.value(i, 3).toString(), r.value(i, 4).toString(),
                                    r.value(i, 2).toBool()});
    // Both layout queries get the ids of the whole batch; their city conditions split the notes,
    // so a batch mixing companies needs no sorting beforehand.
    tags_ = banco_.exec(SqlLayout(kTagsNFSe, kSoComum), p);
    tagsBirigui_ = banco_.exec(SqlLayout(kTagsNFSeBirigui, kSoBirigui), p);
    // Titles and service lines are read for common-layout notes as well, though just the Birigui
    // branch of gerarNFSe writes them.
    faturas_ = banco_.exec(QString::fromUtf8(kFaturaNFSe), p);
    itens_ = banco_.exec(QString::fromUtf8(kItensNFSeBirigui), p);
    // The note's id is the last column in both layouts, so it is found by the column count and new
    // tags can be added before it without touching this index.
    for (int i = 0; i < tags_.rowCount(); ++i) linhaTags_.insert(Id(tags_, i, tags_.columnCount() - 1), i);
    for (int i = 0; i < tagsBirigui_.rowCount(); ++i) linhaTagsBirigui_.insert(Id(tagsBirigui_, i, tagsBirigui_.columnCount() - 1), i);
    // A note can have several rows here. Appending keeps the query's order, so invoices come out
    // by due date and then title number, and service lines by their sequence.
    for (int i = 0; i < faturas_.rowCount(); ++i) linhasFaturas_[Id(faturas_, i, 0)].append(i);
    for (int i = 0; i < itens_.rowCount(); ++i) linhasItens_[Id(itens_, i, 0)].append(i);
}

// Needs nfe.id_nota set beforehand. It looks the note up in the maps built by the constructor,
// runs no query, and takes one of two branches that differ in the order of their blocks.
void TextoNFSe::gerarNFSe(console::TNFe& nfe) const
{
    QStringList& l = nfe.NFe;
    // Emptied first so that generating the same note again replaces its text instead of doubling
    // it.
    l.clear();
    l << QStringLiteral("INCLUIRRPS");
    // An id that was not found gives a default Nota, whose birigui is false, so it takes the
    // common branch with empty number and addresses.
    const Nota nota = notas_.value(nfe.id_nota);
    const QString impressora = QStringLiteral("IMPRESSORA=") + text::ValorTx2(impressora_);
    if (!nota.birigui) {
        // find instead of value: a missing id would yield 0, which is a valid row number and would
        // write another note's data.
        if (const auto i = linhaTags_.find(nfe.id_nota); i != linhaTags_.end()) text::escreverTags(l, tags_, *i);
        l << impressora;
        // In this layout the e-mail lines belong inside the RPS, before SALVARRPS; the Birigui
        // branch writes them at the very end.
        text::montarEmailNFSe(l, nota.destinatarios, nota.transportadora, nota.numero);
        l << QStringLiteral("SALVARRPS");
        return;
    }
    if (const auto i = linhaTagsBirigui_.find(nfe.id_nota); i != linhaTagsBirigui_.end())
        text::escreverTags(l, tagsBirigui_, *i);
    // The RPS block closes here, before the invoices and services, which follow as blocks of their
    // own with their own opening and closing keywords.
    l << impressora << QStringLiteral("SALVARRPS");
    // Row numbers in faturas_, empty for a note without titles. Three titles give three
    // INCLUIRFATURA blocks, while the print data says "Parcelado". In those rows column 2 is the
    // title number, 3 the due date and 1 the amount; the last two were already formatted by the
    // SQL.
    const QList<int> faturas = linhasFaturas_.value(nfe.id_nota);
    // One title is the note's single due date, already in its print data.
    if (faturas.size() > 1)
        for (int i : faturas)
            l << QStringLiteral("INCLUIRFATURA") << QStringLiteral("NumFatura=") + text::ValorTx2(faturas_.value(i, 2).toString())
              << QStringLiteral("VencimentoFatura=") + faturas_.value(i, 3).toString()
              << QStringLiteral("ValorFatura=") + faturas_.value(i, 1).toString() << QStringLiteral("SALVARFATURA");
    // Prepared once for the note and reused for each of its service rows, since the columns are
    // the same in all of them.
    const QStringList prefixos = text::PrefixosTx2(itens_);
    for (int i : linhasItens_.value(nfe.id_nota)) {
        l << QStringLiteral("INCLUIRSERVICO");
        // The range starts at 1 to pass over the id and stops before the last column: of the 7
        // columns, 1 to 5 are written, from Quantidade to Aliquota.
        text::escreverTags(l, itens_, i, prefixos, 1, itens_.columnCount() - 1);
        l << QStringLiteral("SALVARSERVICO");
    }
    text::montarEmailNFSe(l, nota.destinatarios, nota.transportadora, nota.numero);
}

// Call it after gerarNFSe has filled the notes, since it stores the texts they carry.
QString TextoNFSe::gravaArquivos(const std::vector<console::TNFe>& notas) const
{
    const QString falha = text::GravaTextosTx2(banco_, notas);
    // Success must stay an empty text, because that is how the caller recognises it; the prefix is
    // added to a real failure alone.
    return falha.isEmpty() ? falha : QStringLiteral("Não foi possível gravar o texto das NFS-e: ") + falha;
}

} // namespace tulva::fiscal_docs::nfse
