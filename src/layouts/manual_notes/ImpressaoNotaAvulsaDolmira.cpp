// Dolmira's pre-printed manual-note form: its own header and body queries, the instalments two a
// line, the items and the ICMS groups' observations on counted continuation pages, the boxes of
// a continued page crossed out and the number at its foot.
#include "layouts/manual_notes/ImpressaoNotaAvulsaDolmira.h"

#include "frame/Texto.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The notes: every selected note, of any origin; the customer straight from its client row ("EX"
// empties its tax number, registration, phone, CEP and UF).
const char* const kNotas = R"(
    SELECT n.sequencial_nota_saida, n.nota_saida, n.situacao, n.codigo_empresa, n.data_saida, n.data_emissao,
           n.total_produtos, n.valor_total, n.observacoes, n.desconto, n.frete, n.despesas_acessorias,
           n.observacoes_corpo, n.observacoes_adicionais, n.quantidade_volumes, n.especie_volumes, n.marca,
           CASE WHEN n.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete,
           n.peso_bruto, n.peso_liquido, n.valor_ipi,
           cl.razao_social AS razao_social_cliente, concat(cl.endereco, ' ', cl.numero) AS endereco_cliente,
           cl.bairro AS bairro_cliente, cl.cidade AS cidade_cliente, cl.tipo_pessoa, cl.suframa,
           CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.cgc END AS cgc_cliente,
           CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.inscricao_estadual END AS inscricao_estadual_cliente,
           CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.fone END AS fone_cliente,
           CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.cep END AS cep_cliente,
           CASE WHEN cl.uf = 'EX' THEN NULL ELSE cl.uf END AS uf_cliente,
           t.sequencial_transportadora,
           CASE WHEN t.sequencial_transportadora IS NOT NULL THEN t.razao_social END AS razao_social_transportadora,
           CASE WHEN t.sequencial_transportadora IS NOT NULL THEN concat(t.endereco, ' ', t.numero) END AS endereco_transportadora,
           t.cidade AS cidade_transportadora,
           t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, t.inscricao_estadual AS inscricao_estadual_transp,
           n.placa_veiculo,
           tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao,
           tulva_ven.descricao_natureza(n.sequencial_nota_saida) AS descricao_natureza_operacao,
           tulva_fis.aliquota_icms(n.sequencial_nota_saida) AS aliquota_icms,
           tulva_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
           tulva_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms,
           tulva_fis.valor_ipi(n.sequencial_nota_saida) AS valor_total_ipi,
           cp.descricao AS descricao_categoria
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
      JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
     WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0))";

// The body: the note's items and, after them (no product code), the distinct observations of
// their products' ICMS groups for the note's category, the region of the customer's UF and the
// item's tax situation.
const char* const kCorpo = R"(
    SELECT v.* FROM (
        SELECT CAST(NULL AS varchar) AS observacao, ns.sequencial_item_nota_servico AS id_item_saida_produto,
               ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida, ns.quantidade,
               ns.valor_unitario, ns.descricao AS nome_produto, ns.aliquota_icms_nfe AS aliquota_icms,
               ns.aliquota_ipi_nfe AS aliquota_ipi, ns.valor_ipi_nfe AS valor_ipi, ns.valor_total AS valor_total_produto,
               cf.codigo_classificacao, ns.codigo_produto
          FROM tulva_mat.item_nota_servico ns
          LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
          LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
         WHERE ns.sequencial_nota_saida = :sequencial_nota
        UNION ALL
        SELECT DISTINCT ig.observacao, 0, NULL, NULL, 0, 0, NULL, 0, 0, 0, 0, NULL, NULL
          FROM tulva_mat.item_nota_servico ns
          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = ns.sequencial_nota_saida
          JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = cl.uf
          JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
          JOIN tulva_ven.item_grupo_icms ig ON ig.sequencial_grupo_icms = p.sequencial_grupo_icms
                                           AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                           AND ig.codigo_regiao_uf = es.codigo_regiao_uf
                                           AND ig.codigo_situacao_tributaria = ns.situacao_icms
         WHERE ns.sequencial_nota_saida = :sequencial_nota
           AND nullif(rtrim(ig.observacao), '') IS NOT NULL) v
     ORDER BY v.codigo_produto, v.id_item_saida_produto, v.observacao)";

// The instalments by due date (DATA_VENCIMENTO_ORIGINAL under impressao_vencimento_fat 'O').
const char* const kParcelas = R"(
    SELECT t.numero_titulo, t.valor AS valor_parcela,
           CASE WHEN cfg.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END
               AS vencimento
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
      LEFT JOIN (SELECT g.impressao_vencimento_fat FROM tulva.config_tulva g LIMIT 1) cfg ON true
     WHERE r.sequencial_nota_saida = :sequencial_nota_saida
     ORDER BY 3, t.numero_titulo)";

// Shared by the instalments, the item totals and the money boxes. The cells that use it set their
// own width, from 12 to 21, so a longer mask has to be checked against the narrowest of them.
const char* const kValor = "###,###,##0.00";

// The number as plain decimal text, its last six characters when longer.
QString NumeroDolmira(const Contexto& x)
{
    // 1234567 prints as "234567", while 42 prints as "42" with no leading zeros. 2000000 would
    // print as "000000", which is why kLeiaute sets `pulaMilhao` for the serials it draws.
    const QString t = FloatToStr(x.numeroFormulario);
    return t.size() > 6 ? t.right(6) : t;
}

// `campo` reads a column of the current row and `texto` an entry of the note's state: HORA_SAIDA
// is such an entry, as kNotas selects no column of that name. The rows end at 14, which leaves 17
// to 20 to the instalments.
const Bloco kCabecalho = {
    {2,  90,  padrao, literal("X")},
    {3,  124, padrao, NumeroDolmira},
    {7,  2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(25))},
    {7,  47,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,   padrao, campo("RAZAO_SOCIAL_CLIENTE")},
    {10, 90,  padrao, documento("CGC_CLIENTE")},
    {10, 125, padrao, campo("DATA_EMISSAO")},
    {12, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {12, 65,  padrao, campo("BAIRRO_CLIENTE")},
    {12, 104, padrao, campo("CEP_CLIENTE")},
    {12, 125, padrao, campo("DATA_SAIDA", corte(10))},
    {14, 2,   padrao, campo("CIDADE_CLIENTE")},
    {14, 84,  padrao, campo("UF_CLIENTE")},
    {14, 90,  padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {14, 126, padrao, texto("HORA_SAIDA")},
};
// A continuation page's header: the nature cut to 30.
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {7, 2, padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(30))},
});

// An instalment at the left and at the right of its line.
const Bloco kParcelaEsquerda = {
    {item, 2,  padrao, campo("NUMERO_TITULO")},
    {item, 24, padrao, campo("VENCIMENTO")},
    {item, 44, padrao, mascara("VALOR_PARCELA", kValor, alinhaDireita(21))},
};
// The same three cells moved to the right half. The left amount, 21 wide from column 44, ends at
// 64, so it stays clear of the number that starts here at 70.
const Bloco kParcelaDireita = {
    {item, 70,  padrao, campo("NUMERO_TITULO")},
    {item, 89,  padrao, campo("VENCIMENTO")},
    {item, 108, padrao, mascara("VALOR_PARCELA", kValor, alinhaDireita(21))},
};

// The description comes from the state's texts and not from NOME_PRODUTO, because a line shows
// just one piece of the name; the piece has to be stored before the block is printed. At 50
// characters from column 10 it ends at 59, before the classification at 62.
const Bloco kItem = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", alinhaDireita(8))},
    {item, 10,  padrao, texto("DESCRICAO")},
    {item, 62,  padrao, campo("CODIGO_CLASSIFICACAO")},
    {item, 67,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 74,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 84,  padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(6))},
    {item, 95,  padrao, mascara("VALOR_UNITARIO", "#,##0.00####", alinhaDireita(12))},
    {item, 115, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, alinhaDireita(14))},
    {item, 132, padrao, aliquotaInteira("ALIQUOTA_ICMS", "##%", alinhaDireita(5))},
};
// A further piece of a long name, under the first one. It has no other cells, so the item's
// quantity and amounts appear once.
const Bloco kPedaco = {
    {item, 10, padrao, texto("DESCRICAO")},
};
// The row also has an OBSERVACAO column, with the whole text. This cell takes the state's entry of
// the same name instead, which holds the one line being printed.
const Bloco kObservacao = {
    {item, 7, comp17, texto("OBSERVACAO")},
};

// The keys must stay the same as those built by number at the end of CorpoDolmira. These rows lie
// under the last body line, 34, and above the totals on 42.
const Bloco kObservacaoCorpo = {
    {36, 7, padrao, texto("CORPO_1")},
    {37, 7, padrao, texto("CORPO_2")},
    {38, 7, padrao, texto("CORPO_3")},
    {39, 7, padrao, texto("CORPO_4")},
};

// Printed once a note, on its last page. A page that the note goes on from gets kPreenchimento
// over the same rows, 42 to 51, so a box moved here has to be moved there as well.
const Bloco kTotais = {
    {42, 10,  padrao, mascara("BASE_ICMS", kValor, alinhaDireita(15))},
    {42, 35,  padrao, mascara("IMPOSTO_ICMS", kValor, alinhaDireita(15))},
    {42, 72,  padrao, literal("0,00")},
    {42, 99,  padrao, literal("0,00")},
    {42, 114, padrao, mascara("TOTAL_PRODUTOS", kValor, alinhaDireita(21))},
    {44, 10,  padrao, mascara("FRETE", kValor, alinhaDireita(15))},
    {44, 72,  padrao, literal("0,00")},
    {44, 91,  padrao, mascara("VALOR_IPI", kValor, alinhaDireita(12))},
    {44, 114, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(21))},
    {47, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 81,  padrao, campo("TIPO_FRETE")},
    {47, 85,  padrao, campo("PLACA_VEICULO")},
    {47, 107, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 64,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 101, padrao, campo("UF_TRANSPORTADORA")},
    {49, 107, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 4,   padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 21,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 103, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {51, 126, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
};

// The boxes of a page the note goes on from, crossed out.
const Bloco kPreenchimento = {
    {42, 14, padrao, literal("******")}, {42, 40, padrao, literal("******")}, {42, 63, padrao, literal("******")},
    {42, 93, padrao, literal("******")}, {42, 123, padrao, literal("******")},
    {44, 14, padrao, literal("******")}, {44, 40, padrao, literal("******")}, {44, 63, padrao, literal("******")},
    {44, 93, padrao, literal("******")}, {44, 123, padrao, literal("******")},
    {47, 6, padrao, literal("****************")}, {47, 82, padrao, literal("***")}, {47, 87, padrao, literal("********")},
    {47, 102, padrao, literal("***")}, {47, 114, padrao, literal("********")},
    {49, 6, padrao, literal("****************")}, {49, 65, padrao, literal("****************")},
    {49, 102, padrao, literal("***")}, {49, 114, padrao, literal("*********")},
    {51, 6, padrao, literal("***")}, {51, 28, padrao, literal("*****")}, {51, 103, padrao, literal("*******")},
    {51, 127, padrao, literal("*******")},
};

// Used in two places: kContinuacao names it for the pager, and CorpoDolmira prints it directly on
// the page that carries the totals. The value is the same as on row 3, cut to six characters in
// the same way.
const Bloco kNumeroRodape = {
    {63, 124, padrao, NumeroDolmira},
};

// Fourteen body lines from 21; "A TRANSPORTAR" two lines below a full page's last one; the next
// page's "DE TRANSPORTE" on 20 and thirteen lines from 21. Every line of the body counts (an
// item's further description pieces, the empty line above an observation and its lines), so
// the body never runs into the body observation on 36.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 20,
    .linhaContinuacao = 19,
    .linhasATransportar = 2,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kNumeroRodape,
    .quebraAposUltima = true,
};

// Eight instalments, two a line on 17 to 20, above the first body line.
const int kParcelasNaFolha = 8;

// `numeracao`, `pulaMilhao` and `marcacao.serieU` belong together: they settle when a form serial
// is drawn, which serials are passed over and how the note is stored with one. The columns of the
// blocks above assume 17 cpi; the rightmost cell, the ICMS rate at 132 with a width of 5, ends at
// 136 of the 140 columns.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 140, platform::LinesPerInch::Seis, platform::Pitch::S17cpp, std::nullopt},
    .dialogoNotaAvulsa = false,
    .setup = false,
    .numeracao = Numeracao::FormularioForaDoControle,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = QString::fromUtf8(kNotas),
    .marcacao = {.serieU = true},
    .horaLocal = true,
};

// The two queries that are run again for each note, with their SQL set once. The header query is
// not among them: its text goes to the note cycle through kLeiaute.
struct Preparado {
    platform::Query corpo{frame::DataModule_Library->Data_Base};
    platform::Query parcelas{frame::DataModule_Library->Data_Base};
    Preparado()
    {
        // The SQL names :sequencial_nota in both halves of the union, and CorpoDolmira binds that
        // name once for the two.
        corpo.setSql(QString::fromUtf8(kCorpo));
        parcelas.setSql(QString::fromUtf8(kParcelas));
    }
};

// Prints one note, on as many pages as its body needs: the header and instalments on the first
// page, then the body through the pager, and last the body observation, totals and foot number on
// the page where the body ended. The row in `n.estado` is shared by the instalments, the pager and
// the `item` cells, so these steps cannot be interleaved.
void CorpoDolmira(NotaAvulsa& n, Preparado& p)
{
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(kCabecalho);

    // Closed before the bind, since the query may still be open from the note before.
    p.parcelas.close();
    p.parcelas.bind(u"sequencial_nota_saida"_s, chave);
    p.parcelas.open();
    // The instalments move the row directly, without the pager: they stand above the body and do
    // not count towards its 14 lines.
    n.estado.linha = 17;
    int i = 0;
    // The count ends the loop as well as the end of the rows, so a ninth instalment is left out
    // and does not run into the body.
    for (p.parcelas.first(); !p.parcelas.eof() && i < kParcelasNaFolha; p.parcelas.next(), ++i) {
        // The row moves on before the third, fifth and seventh instalment. Numbers 0 and 1 share
        // row 17, 2 and 3 row 18, and 6 and 7 end on row 20, just above the first body line.
        if (i > 0 && i % 2 == 0) ++n.estado.linha;
        n.Imprime(i % 2 == 0 ? kParcelaEsquerda : kParcelaDireita, p.parcelas);
    }

    p.corpo.close();
    p.corpo.bind(u"sequencial_nota"_s, chave);
    p.corpo.open();
    // The pager works on the same state as the blocks, so the row it reaches is the row where the
    // next `item` cell prints. The callbacks give it the means to print a block and to head a
    // further page; that header is the continuation one, with the longer nature text.
    PaginasNota paginas(kContinuacao, n.estado,
                        {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, [&] { n.Imprime(kCabecalhoContinuacao); }});
    for (p.corpo.first(); !p.corpo.eof(); p.corpo.next()) {
        // The second half of kCorpo selects 0 as the id, and that is how an observation row is
        // told from an item.
        if (p.corpo.field(u"ID_ITEM_SAIDA_PRODUTO"_s).asFloat() != 0) {
            // Line breaks are joined before the cut, so that a break inside the name cannot upset
            // the columns. The name gives at most four pieces of 50 characters; what lies beyond
            // them is not printed.
            const QStringList pedacos =
                Pedacos(frame::JuntaLinhas(p.corpo.field(u"NOME_PRODUTO"_s).asString()), 50, 4);
            // The pager is asked for the line before anything of the item is printed, because that
            // request may end the page and start another.
            paginas.Linha();
            // The item's amount goes in with its first line alone. The further pieces are counted
            // without one, so a name in three pieces adds three lines but its amount once to the
            // sum carried to the next page.
            paginas.Conta(1, p.corpo.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
            // `value(0)` gives an empty text when there is no piece, so an item without a name
            // still prints its line with code and amounts.
            n.estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
            n.Imprime(kItem, p.corpo);
            for (int k = 1; k < pedacos.size(); ++k) {
                // A further piece goes through the pager like a new item, so a long name can be
                // continued on the next page.
                paginas.Linha();
                paginas.Conta(1);
                n.estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
                n.Imprime(kPedaco, p.corpo);
            }
        } else {
            // An empty line, then the observation: 55 characters, and 56 to 155 on a second line.
            const QString texto = p.corpo.field(u"OBSERVACAO"_s).asString();
            // A text of exactly 55 characters stays on one line. One of 130 gives lines of 55 and
            // 75, which with the empty line count 3; characters from the 156th on are not printed.
            const QStringList linhas = texto.size() > 55 ? QStringList{texto.left(55), texto.mid(55, 100)} : QStringList{texto};
            const int conta = 1 + int(linhas.size());
            // The room is asked for in one call for the empty line and the text lines together,
            // and not line by line as for an item, so that the observation is kept in one piece.
            paginas.Linha(conta);
            paginas.Conta(conta);
            for (const QString& l : linhas) {
                // The row moves on before each print, so the row that the pager reached is the one
                // left empty.
                ++n.estado.linha;
                n.estado.textos.insert(u"OBSERVACAO"_s, l);
                n.Imprime(kObservacao, p.corpo);
            }
        }
    }
    // A note whose lines fill its one page ends there; a continued note whose last page is full
    // goes on to one more, its totals under "DE TRANSPORTE" on 20.
    if (paginas.pagina() > 1) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QString corpo = frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_CORPO"_s).asString());
    // A text of 200 characters gives 90, 90, 20 and an empty piece, as `mid` past the end returns
    // an empty string. All four entries are written whatever the length, so no cell of the block
    // is without its text. Four pieces hold 360 characters; the rest is not printed.
    for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"CORPO_%1"_s.arg(k + 1), corpo.mid(90 * k, 90));
    n.Imprime(kObservacaoCorpo);
    // Printed after the pager has finished, so the totals land on the last page. Their rows are
    // fixed and do not depend on where the body stopped.
    n.Imprime(kTotais);
    n.Imprime(kNumeroRodape);
}

} // namespace

void ImpressaoNotaAvulsaDolmira(const Chamada& chamada)
{
    // Empty until the first note, so the queries are set up when there is one to print, and the
    // same two objects then serve the rest of the run.
    std::optional<Preparado> p;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!p) p.emplace();
        CorpoDolmira(n, *p);
    });
}

} // namespace tulva::layouts::manual_notes
