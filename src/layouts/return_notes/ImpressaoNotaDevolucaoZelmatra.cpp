// The Zelmatra return-note form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoZelmatra.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/DeclaracaoEmbalagem.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/return_notes/NumeracaoDevolucao.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Prints each return of the selection as a note on a matrix printer, driven by one header query,
// notas, and one item query reopened for each return. A return gets its number first; then its
// address and other texts go into an EstadoNota, which the constant blocks below read as they
// print. PaginasNota shares that state, moves its line counter and changes pages when the items
// run over, and the totals block follows the last item. The database writes all run between
// opening and closing the single print job, so numbering, marking, printing and the batch update
// must stay in that order.
constexpr EtiquetaPrograma kEtiqueta = EtiquetaPrograma::Prg6470;

// The outgoing notes a return refers to, by number; the first one's rural property gives the address.
const char* const Q_Notas = R"(
        SELECT /*PRG #6470*/ ns.nota_saida, ns.data_emissao, ns.id_propriedade_rural
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
         ORDER BY ns.nota_saida, ns.sequencial_nota_saida)";

// The rural property's address, "0" for what it leaves empty; its district a single blank.
const char* const Q_Propriedade = R"(
        SELECT /*PRG #6470*/ coalesce(p.nome, '') || '-' || coalesce(nullif(p.endereco, ''), '0') AS endereco,
               ' ' AS bairro,
               coalesce(nullif(p.cidade, ''), '0') AS cidade,
               coalesce(nullif(p.cep, ''), '0') AS cep,
               coalesce(nullif(p.uf, ''), '0') AS uf,
               coalesce(nullif(p.inscricao_estadual, ''), '0') AS inscricao_produtor
          FROM tulva_agr.propriedade_rural p
         WHERE p.sequencial_propriedade = CAST(:propriedade AS numeric))";

// The item list in three parts: the products (the product's observation and the item's batches,
// 85 characters at most), the distinct fiscal observations of their ICMS groups, and the
// reference line (a bound text). A product's ICMS group and classification are those of its
// base product (the material's own unit, one to a box) when the material has one, else its own.
const char* const Q_Itens = R"(
        WITH itens AS (
        SELECT i.id_devolucao_cliente_item, i.quantidade, i.valor_unitario, p.codigo_produto,
               concat(substr(p.descricao_faturamento, 1, 25), '/', substr(l.descricao, 1, 20)) AS descricao_produto,
               p.codigo_unidade_medida, p.aliquota_ipi,
               substr(concat(p.observacao,
                             CASE WHEN nullif(lt.lotes, '') IS NOT NULL THEN '     Lotes: ' || lt.lotes END), 1, 85)
                   AS observacao_produto,
               cf.codigo_classificacao, g.codigo_situacao_tributaria, g.aliquota AS aliquota_icms, ns.nota_saida,
               g.observacao AS observacao_grupo
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
          JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = ns.sequencial_nota_saida
                                               AND isp.sequencial_produto = i.sequencial_produto
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = c.uf
          LEFT JOIN tulva_mat.material m ON m.codigo_material = p.codigo_material
          LEFT JOIN LATERAL (SELECT pb.sequencial_grupo_icms, pb.sequencial_classificacao_fiscal
                               FROM tulva_ven.produto pb
                              WHERE pb.codigo_material = m.codigo_material
                                AND pb.codigo_unidade_medida = m.codigo_unidade_medida
                                AND pb.quantidade_caixa = 1
                              ORDER BY pb.sequencial_produto LIMIT 1) pp ON true
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = coalesce(pp.sequencial_grupo_icms, p.sequencial_grupo_icms)
                                          AND g.codigo_regiao_uf = es.codigo_regiao_uf
                                          AND g.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
          LEFT JOIN tulva_fis.classificacao_fiscal cf
                 ON cf.sequencial_classificacao_fiscal = coalesce(pp.sequencial_classificacao_fiscal, p.sequencial_classificacao_fiscal)
          LEFT JOIN tulva_ven.linha l ON l.sequencial_linha = p.sequencial_linha
          LEFT JOIN LATERAL (SELECT tulva_ven_pkg_devolucao_cliente_item.numero_lote(i.id_devolucao_cliente_item) AS lotes) lt ON true
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))
        SELECT /*PRG #6470*/ parte, quantidade, valor_unitario, valor_total_produto, codigo_produto, descricao_produto,
               codigo_unidade_medida, aliquota_ipi, observacao_produto, codigo_classificacao, codigo_situacao_tributaria,
               aliquota_icms, nota_saida, observacao
          FROM (SELECT 1 AS parte, id_devolucao_cliente_item AS ordem, quantidade, valor_unitario,
                       quantidade * valor_unitario AS valor_total_produto, codigo_produto, descricao_produto,
                       codigo_unidade_medida, aliquota_ipi, observacao_produto, codigo_classificacao,
                       codigo_situacao_tributaria, aliquota_icms, nota_saida, CAST('' AS varchar) AS observacao
                  FROM itens
                UNION ALL
                SELECT DISTINCT 2, 0, 0, 0, 0, 0, '', '', 0, '', '', '', 0, 0, CAST(observacao_grupo AS varchar)
                  FROM itens WHERE nullif(trim(observacao_grupo), '') IS NOT NULL
                UNION ALL
                SELECT 3, 0, 0, 0, 0, 0, '', '', 0, '', '', '', 0, 0, CAST(:referencias AS varchar)) x
         ORDER BY parte, ordem, observacao)";

// The volumes of the outgoing notes the return refers to.
const char* const Q_Volumes = R"(
        SELECT /*PRG #6470*/ sum(ns.quantidade_volumes) AS volumes
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))";

// The printed return set to "I" and its batches' stock movements given the number as document.
const char* const Q_Lotes = R"(
        WITH marcada AS (
            UPDATE /*PRG #6470*/ tulva_ven.devolucao_cliente SET situacao = 'I'
             WHERE sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
         RETURNING sequencial_devolucao_cliente)
        UPDATE tulva_ven.conta_corrente_produto ccp SET documento = CAST(:nota AS numeric)
          FROM tulva_ven.devolucao_cliente_item_lote lt
          JOIN tulva_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_item = lt.id_devolucao_cliente_item
          JOIN tulva_ven.devolucao_cliente_nota dn ON dn.sequencial_devolucao_cliente_nota = i.sequencial_devolucao_cliente_nota
          JOIN marcada d ON d.sequencial_devolucao_cliente = dn.sequencial_devolucao_cliente
         WHERE ccp.seq_conta_corrente = lt.seq_conta_corrente)";

// Used for the free texts, that is product observations with batches, fiscal observations, the
// reference line and the return's own observation. The block entries stay on padrao.
const platform::FonteSet kComp17{platform::TipoFonte::comp17};

// A campo entry reads the current row of the query given in the Contexto, a texto entry reads
// estado.textos. The address keys must therefore be in the state before this block prints.
// Continued pages print it again from the same row of notas, so the cursor must not move while a
// return's items are being printed.
const Bloco kCabecalho = {
    {2,  75, padrao, literal("XX")},
    {7,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {7,  34, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,  padrao, campo("RAZAO_SOCIAL_CADASTRO")},
    {10, 64, padrao, documento("CGC_CADASTRO")},
    {10, 87, padrao, campo("DATA_EMISSAO")},
    {12, 2,  padrao, texto("ENDERECO")},
    {12, 48, padrao, texto("BAIRRO")},
    {12, 73, padrao, texto("CEP")},
    {12, 87, padrao, campo("DATA_ENTRADA", corte(10))},
    {14, 2,  padrao, texto("CIDADE")},
    {14, 60, padrao, texto("UF")},
    {14, 64, padrao, texto("INSCRICAO")},
};

// The unit and the quantity share column 53, the quantity printed after it, as placed.
const Bloco kProduto = {
    {item, 2,  padrao, campo("CODIGO_PRODUTO")},
    {item, 8,  padrao, campo("DESCRICAO_PRODUTO", corte(39))},
    {item, 48, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 53, padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 53, padrao, mascara("QUANTIDADE", "##0.000#", alinhaDireita(10))},
    {item, 65, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", alinhaDireita(10))},
    {item, 79, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", alinhaDireita(11))},
    {item, 94, padrao, aliquotaInteira("ALIQUOTA_ICMS", "###%")},
};

// A page the return goes on from: the registration, the totals and carrier boxes crossed out, the
// number as plain digits.
const Bloco kPreenchimento = {
    {40, 78, padrao, texto("REGISTRO")},
    {42, 8,  padrao, literal("******")}, {42, 24, padrao, literal("******")}, {42, 50, padrao, literal("******")},
    {42, 70, padrao, literal("******")}, {42, 82, padrao, literal("******")},
    {44, 8,  padrao, literal("******")}, {44, 24, padrao, literal("******")}, {44, 50, padrao, literal("******")},
    {44, 70, padrao, literal("******")}, {44, 82, padrao, literal("******")},
    {47, 4,  padrao, literal("****************")}, {47, 58, padrao, literal("***")}, {47, 60, padrao, literal("********")},
    {47, 75, padrao, literal("***")},
    {49, 4,  padrao, literal("****************")}, {49, 48, padrao, literal("****************")},
    {49, 71, padrao, literal("***")}, {49, 75, padrao, literal("*********")},
    {51, 10, padrao, literal("***")}, {51, 20, padrao, literal("*****")}, {51, 72, padrao, literal("*******")},
    {51, 85, padrao, literal("*******")},
    {63, 5,  padrao, texto("NUMERO")},
};

const Bloco kRodape = {
    {40, 78, padrao, texto("REGISTRO")},
    {42, 8,  padrao, mascara("BASE_ICMS", "###,###,##0.00")},
    {42, 24, padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00")},
    {42, 50, padrao, literal("0,00")},
    {42, 70, padrao, literal("0,00")},
    {42, 82, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
    {44, 8,  padrao, mascara("FRETE", "###,###,##0.00")},
    {44, 24, padrao, literal("0,00")},
    {44, 50, padrao, literal("0,00")},
    {44, 70, padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
    {44, 82, padrao, mascara("VALOR_TOTAL", "###,###,##0.00")},
    {47, 4,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 58, padrao, campo("TIPO_FRETE")},
    {47, 60, padrao, campo("PLACA_VEICULO")},
    {47, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 71, padrao, campo("UF_TRANSPORTADORA")},
    {49, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 10, padrao, texto("VOLUMES")},
    {51, 20, padrao, campo("ESPECIE_VOLUMES")},
    {51, 72, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {51, 85, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {61, 5,  padrao, texto("NUMERO_ZEROS")},
};

// The capacity counts printed lines, not products: a product with two text pieces uses 3 lines, so
// five of them fill the 15. linhaInicial is the line above the first item, which lands on 22. With
// NaoZero the DE TRANSPORTE line is left out when the carried total is zero.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 15,
    .linhaInicial = 21,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 1},
    .quandoDeTransporte = TotalTransporte::NaoZero,
    .preenchimento = &kPreenchimento,
};

// Product texts line up under the description, which kProduto also places at column 8; the fiscal
// and reference texts start at column 2.
constexpr int kColunaObservacaoProduto = 8, kColunaObservacaoLinha = 2;
// The first size decides whether a text takes one line or two, and so the line count given to
// PaginasNota. Together the sizes cap a text at 155 characters.
constexpr int kPrimeiroPedaco = 55, kSegundoPedaco = 100;
constexpr int kPrimeiraObservacao = 36, kLarguraObservacao = 60;

// An item text's pieces: whole up to 55 characters, else characters 1-55 and 56-155.
QStringList Pedacos(const QString& texto)
{
    // An empty text gives no pieces at all, so a product without observation or batches takes a
    // single line.
    if (texto.isEmpty()) return {};
    if (texto.size() <= kPrimeiroPedaco) return {texto};
    // A text of 85 characters, the most the item query gives a product, splits into 55 and 30. One
    // of 200 splits into 55 and 100, and its last 45 characters are not printed.
    return {texto.left(kPrimeiroPedaco), texto.mid(kPrimeiroPedaco, kSegundoPedaco)};
}

} // namespace

// Runs the whole selection as one job. Leaving before the loop, as on a cancelled Setup, changes
// nothing in the database, because numbers are drawn and returns marked only inside it. The number
// has to be settled before the first block prints, as the header, the item pages and the totals
// all receive it through the Contexto.
void ImpressaoNotaDevolucaoZelmatra(const ChamadaDevolucao& chamada)
{
    platform::Connection& banco = frame::Data_Base();
    platform::MatrixPrinter& impressora = chamada.impressora;
    platform::Database& base = frame::DataModule_Library->Data_Base;
    // Both are cursors that stay open while other statements run: notas walks the returns, itens
    // walks the lines of the current one.
    platform::Query notas(base), itens(base);
    // The screen's rural property is not this form's: the address comes from the referred notes.
    AbreCabecalho(banco, notas, ChamadaDevolucao{nullptr, impressora}, Cabecalho::Simples, kEtiqueta,
                  OrdemCabecalho::PorNotaEntrada, EntidadeCabecalho::Opcional);

    // 66 lines at 6 to the inch make an 11-inch page. The blocks use absolute lines up to 63, so a
    // shorter page would push the number off the form.
    AplicaGeometria(impressora, {66, 140, LinesPerInch::Seis, Pitch::S12cpp, std::nullopt, std::nullopt});
    TrabalhoImpressao trabalho(impressora, banco);
    // The silent abort leaves the function here, before any return has been numbered or marked.
    if (!trabalho.Abre(Dialogo::Setup)) platform::abortSilently();

    // The text is set once; each return only closes the query, binds its two parameters and opens
    // it again.
    itens.setSql(QString::fromUtf8(Q_Itens));
    // The statements from here to marcacao are prepared once, outside the loop, and executed again
    // with each return's own values.
    const auto referidas = banco.prepare(QString::fromUtf8(Q_Notas));
    const auto propriedade = banco.prepare(QString::fromUtf8(Q_Propriedade));
    const auto volumes = banco.prepare(QString::fromUtf8(Q_Volumes));
    const auto lotes = banco.prepare(QString::fromUtf8(Q_Lotes));
    const auto marcacao = banco.prepare(TextoMarcacaoDevolucao(kEtiqueta));
    // Read once for the job, so all its returns carry the same registration.
    const QString registro = platform::setting(u"nota_saida_zelmatra/registro_planta"_s);

    bool primeira = true;
    for (notas.first(); !notas.eof(); notas.next()) {
        // The break comes before each return except the first, which avoids a blank page at the
        // start and a trailing one at the end.
        if (!primeira) impressora.Novapagina();
        primeira = false;
        const QVariant devolucao = notas.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
        // This copy keeps the status as it was before the mark below. The batch step at the end of
        // the loop tests the same copy, so marking the return here does not stop its batches from
        // being updated.
        const QString situacaoDevolucao = notas.field(u"SITUACAO_DEVOLUCAO"_s).asString();
        const QString situacao = notas.field(u"SITUACAO"_s).asString();
        const QVariant empresa = notas.field(u"CODIGO_EMPRESA"_s).value();
        // Numbered and marked only under the form serial: a return printed before or cancelled, an
        // entry note of kind "T", printed or cancelled, prints its entry note's number.
        const bool marcada = situacaoDevolucao != u"I" && situacaoDevolucao != u"C" && notas.field(u"TIPO_NOTA"_s).asString() != u"T"
                             && situacao != u"I" && situacao != u"C" && NumeraPeloFormulario(banco);
        // With marcada false this gives back NOTA_ENTRADA and reserves nothing: a return already
        // "I" on entry note 4512 prints 4512 again. With marcada true a serial is reserved, so
        // call it just once for each return and reuse numero.
        const double numero = NumeroDevolucao(banco, marcada, empresa, notas.field(u"NOTA_ENTRADA"_s).asFloat(),
                                              {.pulaMilhao = true, .etiqueta = kEtiqueta});
        // Marked before its page is laid out, in the job's unit: kept only when the job leaves.
        if (marcada)
            marcacao->exec({{u"nota"_s, numero}, {u"empresa"_s, empresa}, {u"id_devolucao_cliente"_s, devolucao}});

        // The referred notes: the reference line, and the first one's rural property.
        const platform::Result r = referidas->exec({{u"id_devolucao_cliente"_s, devolucao}});
        // The rows come ordered by note number, so notes 101 and 102 give "DEVOLUCAO REFERENTE
        // NF(s): 101/102". Without any referred note the caption prints alone, as the item query
        // adds that row unconditionally.
        QStringList numeros;
        for (int k = 0; k < r.rowCount(); ++k) numeros << FloatToStr(r.value(k, 0).toDouble());
        const QString referencias = u"DEVOLUCAO REFERENTE NF(s): "_s + numeros.join(u'/');
        // Stays empty when there is no referred note, when the first one has no property, or when
        // the property is not found. The customer's address is then used.
        std::optional<platform::Result> endereco;
        // Column 2 is id_propriedade_rural in Q_Notas; only row 0, the lowest note number, is
        // looked at.
        if (r.rowCount() > 0 && !r.isNull(0, 2)) {
            platform::Result p = propriedade->exec({{u"propriedade"_s, r.value(0, 2)}});
            if (p.rowCount() > 0) endereco = std::move(p);
        }

        // A new state for each return keeps the line counter and texts of the previous one from
        // leaking into this note.
        EstadoNota estado;
        // Both forms keep at most the last six digits: 1234567 gives 234567 in either.
        estado.textos.insert(u"NUMERO"_s, NumeroImpresso(numero));
        estado.textos.insert(u"NUMERO_ZEROS"_s, NumeroImpresso(numero, true));
        estado.textos.insert(u"REGISTRO"_s, registro);
        // The order of these pairs must match the SELECT list of Q_Propriedade, because the
        // property's values are taken by position: CEP is pair 3 and column 3. Reordering one
        // without the other would print values in the wrong boxes.
        const char* const colunas[][2] = {{"ENDERECO", "ENDERECO_CLIENTE"}, {"BAIRRO", "BAIRRO_CLIENTE"},
                                          {"CIDADE", "CIDADE_CLIENTE"},     {"CEP", "CEP_CLIENTE"},
                                          {"UF", "UF_CLIENTE"},             {"INSCRICAO", "INSCRICAO_ESTADUAL_CLIENTE"}};
        // The source is chosen once for all six texts. A property with an empty city prints the
        // "0" its query supplies, not the customer's city.
        for (int k = 0; k < 6; ++k)
            estado.textos.insert(QString::fromLatin1(colunas[k][0]),
                                 endereco ? endereco->value(0, k).toString()
                                          : notas.field(QString::fromLatin1(colunas[k][1])).asString());
        // It captures by reference and builds the Contexto at each call, so texts added to the
        // state later, such as VOLUMES, are seen by the blocks printed after them.
        const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{notas, estado, numero}); };
        imprime(kCabecalho);

        // The query still holds the previous return's rows, so it is closed before the new values
        // are bound.
        itens.close();
        itens.bind(u"id_devolucao_cliente"_s, devolucao);
        itens.bind(u"referencias"_s, referencias);
        itens.open();
        // The callbacks let the paginator print a block, such as the crossed-out boxes, and repeat
        // the header on a new page. It works on the same estado, which is why the loop below can
        // read and advance estado.linha.
        PaginasNota paginas(kContinuacao, estado, {&impressora, imprime, [&] { imprime(kCabecalho); }});
        // An observation row's text goes below a blank line, or right below the text of the
        // observation row before it on the same page.
        bool aposObservacao = false;
        // Rows arrive by parte: products, then the distinct fiscal observations, then the
        // reference line.
        for (itens.first(); !itens.eof(); itens.next()) {
            const QString observacao = frame::JuntaLinhas(itens.field(u"OBSERVACAO"_s).asString());
            // An empty OBSERVACAO identifies a product. The query gives products an empty text
            // there, filters out blank group observations, and the reference line has at least its
            // caption.
            if (observacao.isEmpty()) {
                const QStringList pedacos = Pedacos(frame::JuntaLinhas(itens.field(u"OBSERVACAO_PRODUTO"_s).asString()));
                // One line for the product itself plus its pieces, hence 1, 2 or 3.
                const int linhas = 1 + int(pedacos.size());
                // The full count is given before anything prints, so a page change comes ahead of
                // the product and never between it and its texts.
                paginas.Linha(linhas);
                // The product's value goes in with its lines, building the total that a continued
                // page carries forward.
                paginas.Conta(linhas, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
                ImprimeBloco(impressora, kProduto, Contexto{itens, estado, numero});
                // The counter is advanced before each print, so it ends on the last line used.
                for (const QString& p : pedacos) impressora.ImpF(++estado.linha, kColunaObservacaoProduto, p, kComp17);
                aposObservacao = false;
            } else {
                const QStringList pedacos = Pedacos(observacao);
                // A text following another one needs no blank line unless its pieces no longer
                // fit: it then starts a new page and is separated again, as the first text is.
                const bool emBranco = !aposObservacao || paginas.cheia(int(pedacos.size()));
                // The blank line is counted too: a 40-character text takes 2 lines after a product
                // and 1 right after another text.
                const int linhas = int(pedacos.size()) + (emBranco ? 1 : 0);
                paginas.Linha(linhas);
                // No amount is passed, so texts use up lines without changing the carried total.
                paginas.Conta(linhas);
                if (emBranco) ++estado.linha;
                // Steps back because the loop advances before printing. If Linha leaves the
                // counter at 30, a separated text goes 31, 30 and prints on 31, leaving 30 blank;
                // an unseparated one goes 29 and prints on 30.
                --estado.linha;
                for (const QString& p : pedacos) impressora.ImpF(++estado.linha, kColunaObservacaoLinha, p, kComp17);
                aposObservacao = true;
            }
        }

        // Cut into three strips of 60, so 130 characters print as 60, 60 and 10, and whatever
        // passes 180 is dropped.
        const QString observacaoNota = frame::JuntaLinhas(notas.field(u"OBSERVACAO"_s).asString());
        for (int k = 0; k < 3; ++k) {
            const QString pedaco = observacaoNota.mid(k * kLarguraObservacao, kLarguraObservacao);
            // Past the end of the text mid() returns an empty string, and that line is left
            // untouched.
            if (!pedaco.isEmpty()) impressora.ImpF(kPrimeiraObservacao + k, 2, pedaco, kComp17);
        }
        const platform::Result v = volumes->exec({{u"id_devolucao_cliente"_s, devolucao}});
        // A sum over no rows is still one row holding null, so the null test is what leaves the
        // box empty instead of printing 0. The text must be in the state before kRodape prints.
        estado.textos.insert(u"VOLUMES"_s, v.rowCount() == 0 || v.isNull(0, 0) ? QString() : FloatToStr(v.value(0, 0).toDouble()));
        imprime(kRodape);
        ImprimeDeclaracaoEmbalagem(impressora, 53, false);

        // The batches: the return set to "I" (a numbered one again) and the number into its
        // batches' stock movements; a return printed before or cancelled is left as it is.
        if (situacaoDevolucao != u"I" && situacaoDevolucao != u"C")
            lotes->exec({{u"id_devolucao_cliente"_s, devolucao}, {u"nota"_s, numero}});
    }
    notas.close();
    itens.close();
    // Closed only after the last return, so the numbers, marks and batch updates of the whole
    // selection belong to one job.
    trabalho.Fecha();
}

} // namespace tulva::layouts::return_notes
