// The Quiravel return-note form: a return on the kit's continuation pages.
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuiravel.h"

#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <vector>

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// One mask for the unit and total values of the rows, the footer and the stub, so a change here
// reaches them all.
const char* const kValor = "###,###,##0.00";

// The unit is trimmed, so a code padded with blanks still matches; the comparison is case
// sensitive.
bool Kg(const Contexto& x) { return x.linha.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString().trimmed() == u"KG"; }
// A product in another unit with quantity 0 leaves its cell blank instead of printing a zero.
bool QuantidadeSemKg(const Contexto& x) { return !Kg(x) && x.linha.field(u"QUANTIDADE"_s).asFloat() != 0; }

// The description, and for a product in "KG" " - " and its quantity.
Conteudo Descricao()
{
    // The cut to 40 applies to the description alone, before the quantity is added, so a long name
    // cannot push the quantity out of the text.
    return [](const Contexto& x) {
        QString d = x.linha.field(u"DESCRICAO_PRODUTO"_s).asString().left(40);
        if (Kg(x)) d += u" - "_s + platform::formatFloat(u"00#.###"_s, x.linha.field(u"QUANTIDADE"_s).asFloat());
        return d;
    };
}

// The customer and the note's total: the stub, on every page.
Conteudo Cliente()
{
    // The cut covers the label too: "Cliente: " takes 9 of the 60 characters and leaves 51 for the
    // name. From column 40 the text ends by column 99, clear of the total at 105.
    return [](const Contexto& x) { return (u"Cliente: "_s + x.linha.field(u"RAZAO_SOCIAL_CLIENTE"_s).asString()).left(60); };
}

// Also the source of the continued header, which is derived from it and so must be defined after
// it. That header finds the issue date by its place (11, 146); if the cell moves here, the pair
// there has to follow.
const Bloco kCabecalho = {
    {3,  119, padrao,    literal("XX")},
    {3,  144, expandido, mascara("NOTA_ENTRADA", "000000")},
    {8,  1,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8,  56,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 1,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
    {11, 104, padrao,    documento("CGC_CLIENTE")},
    {11, 146, padrao,    campo("DATA_EMISSAO")},
    {13, 1,   padrao,    campo("ENDERECO_CLIENTE")},
    {13, 80,  padrao,    campo("BAIRRO_CLIENTE")},
    {13, 124, padrao,    campo("CEP_CLIENTE")},
    {13, 146, padrao,    campo("DATA_ENTRADA")},
    {15, 1,   padrao,    campo("CIDADE_CLIENTE")},
    {15, 66,  padrao,    campo("FONE_CLIENTE")},
    {15, 97,  padrao,    campo("UF_CLIENTE")},
    {15, 106, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
};
// A continued page's header: the issue date at 148.
const Bloco kCabecalhoContinuado = kCabecalho.movendo({{11, 146, 11, 148}});

// The cells at 91 and 94 exclude each other: a product in "KG" shows its weight at 91, and another
// unit shows its quantity at 94 when it is not zero. The weight at 55 prints for both.
const Bloco kProduto = {
    {item, 2,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 14,  padrao, Descricao()},
    {item, 55,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
    {item, 77,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 85,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 91,  padrao, quando(Kg, mascara("PESO", "#,###,###.000", retRec(12)))},
    {item, 94,  padrao, quando(QuantidadeSemKg, mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 106, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 126, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10))},
    {item, 140, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
};

// For rows that carry no product code. The amount shares column 126 with the product totals and
// stays blank unless it is above 0.
const Bloco kDesconto = {
    {item, 14,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
    {item, 126, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
};

// Drawn on the last page only. kPreenchimento fills these same cells with asterisks on the pages
// before it, so a cell added or moved here needs its counterpart there.
const Bloco kRodape = {
    {42, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 80,  padrao, literal("0,00")},
    {42, 110, padrao, literal("0,00")},
    {42, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 12,  padrao, mascara("FRETE", kValor)},
    {44, 44,  padrao, literal("0,00")},
    {44, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {44, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {44, 138, padrao, mascara("VALOR_TOTAL", kValor)},
    {47, 1,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 94,  padrao, campo("TIPO_FRETE")},
    {47, 102, comp12, campo("PLACA_VEICULO")},
    {47, 128, padrao, texto("DOCUMENTO_TRANSPORTADORA")}, // DocumentoTransportadora
    {49, 1,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 120, padrao, campo("UF_TRANSPORTADORA")},
    {49, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 5,   padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 116, padrao, mascara("PESO_BRUTO", "###.00")},
    {51, 142, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

// The customer, the note's total and its number: on every page.
const Bloco kCanhoto = {
    {63, 40,  padrao,    Cliente()},
    {63, 105, padrao,    literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {63, 144, expandido, mascara("NOTA_ENTRADA", "000000")},
};

// A page left for another, but its "Folha" line, which the form adds.
const Bloco kPreenchimento = {
    {39, 12, padrao, literal("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")},
    {42, 12, padrao, literal("******")}, {42, 44, padrao, literal("******")}, {42, 80, padrao, literal("******")},
    {42, 110, padrao, literal("******")}, {42, 138, padrao, literal("******")},
    {44, 12, padrao, literal("******")}, {44, 44, padrao, literal("******")}, {44, 80, padrao, literal("******")},
    {44, 110, padrao, literal("******")}, {44, 138, padrao, literal("******")},
    {47, 2, padrao, literal("****************")}, {47, 94, padrao, literal("**")}, {47, 102, padrao, literal("********")},
    {47, 128, padrao, literal("********")},
    {49, 2, padrao, literal("****************")}, {49, 82, padrao, literal("****************")},
    {49, 120, padrao, literal("***")}, {49, 128, padrao, literal("*********")},
    {51, 5, padrao, literal("***")}, {51, 20, padrao, literal("*****")}, {51, 116, padrao, literal("*******")},
    {51, 142, padrao, literal("*******")},
};

// Rows from 19, 17 a page; a continued page's "DE TRANSPORTE" on 19 once the total is above 0,
// its rows after it.
const DescricaoContinuacao kPaginas = {
    .capacidade = 17,
    .linhaInicial = 18,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kCanhoto,
};

constexpr int kLarguraObservacao = 152;

// Pads to two digits: 1 gives "01" and 12 gives "12".
QString Dois(double v) { return platform::formatFloat(u"00"_s, v); }

// Draws a whole return in place of the layout's own blocks and gives the number it printed back to
// the cycle. The rows are read twice, once to count the pages and once to print them, because the
// first folio already needs the total.
double Corpo(const NotaDevolucao& n)
{
    platform::MatrixPrinter& impressora = n.impressora;
    const double numero = n.nota.field(u"NOTA_ENTRADA"_s).asFloat();
    EstadoNota estado;
    // Has to be in place before kRodape is drawn, which reads it by this name.
    estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                         DocumentoTransportadora(n.nota.field(u"CGC_TRANSPORTADORA"_s).asString(),
                                                 n.nota.field(u"TIPO_PESSOA_TRANSP"_s).asString()));
    const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{n.nota, estado, numero}); };

    const QVariant devolucao = n.nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    platform::Query& itens = n.itens;
    itens.close();
    itens.bind(u"id_devolucao_cliente"_s, devolucao);
    itens.open();
    // The page count: the rule run over the rows first, so that the folios count the pages the
    // return does take.
    std::vector<LinhaContada> contadas;
    // Each row is counted as it will be printed below: one line, and a value only when it has a
    // product code. The values matter because a carried total above 0 costs the next page a line.
    // If the two loops disagreed, the folios would show a wrong total.
    for (itens.first(); !itens.eof(); itens.next())
        contadas.push_back({1, itens.field(u"CODIGO_PRODUTO"_s).isNull() ? 0 : itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat()});
    // With a positive carried total, 33 rows fill 17 and 16 lines and give 2 pages; a 34th row
    // takes a third. A return without rows gets 0, and so no folio line.
    const int folhas = contadas.empty() ? 0 : ContaPaginas(kPaginas, contadas);

    imprime(kCabecalho);
    // The callback below needs the page number of the object it is being handed to, so it goes
    // through this pointer, which is set once that object exists.
    PaginasNota* corrente = nullptr;
    PaginasNota paginas(kPaginas, estado,
                        {&impressora,
                         [&](const Bloco& b) {
                             // The filler and the stub both arrive here. The filler is recognised
                             // by its address, not its content, so kPaginas must keep pointing at
                             // kPreenchimento itself; a copy would lose the folio line.
                             imprime(b);
                             if (&b == &kPreenchimento)
                                 impressora.Imp(59, 2, u"Folha "_s + Dois(corrente->pagina()) + u" / "_s + Dois(folhas)
                                                           + u" - Continua..."_s);
                         },
                         [&] { imprime(kCabecalhoContinuado); }});
    // Must be set before the first call to Linha, which may close a page and run the callback that
    // follows the pointer.
    corrente = &paginas;
    for (itens.first(); !itens.eof(); itens.next()) {
        // Called before the row is drawn, since it may first finish a full page and start the
        // next, and it settles the line that the cells at item use.
        paginas.Linha();
        const Contexto x{itens, estado, numero};
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            ImprimeBloco(impressora, kDesconto, x);
            // A discount takes up a line but adds nothing to the carried total.
            paginas.Conta(1);
        } else {
            ImprimeBloco(impressora, kProduto, x);
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
        }
    }

    // The return's own observation, three pieces of 152 on 37-39.
    ImprimeObservacaoDevolucao(impressora, n.nota.field(u"OBSERVACAO"_s).asString(), 37, 1, kLarguraObservacao);
    imprime(kRodape);
    ImprimeReferencias(n, devolucao);
    // The filler, which brings the folio to the earlier pages, is not drawn on the last one, so
    // its folio is printed here. Both numbers are the total, as in "Folha 02 / 02".
    if (folhas > 1) impressora.Imp(59, 2, u"Folha "_s + Dois(folhas) + u" / "_s + Dois(folhas));
    // The earlier pages get the stub through kPaginas when they are left; the last page is never
    // left, so it is drawn here.
    imprime(kCanhoto);
    return numero;
}

} // namespace

void ImpressaoNotaDevolucaoQuiravel(const ChamadaDevolucao& chamada)
{
    // The blocks are empty because Corpo draws the page itself, and the item line and limit are
    // not set because kPaginas places the rows. The reference lines are still read from here.
    static const LeiauteDevolucao leiaute{
        .geometria = {66, 96, LinesPerInch::Seis, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .etiqueta = EtiquetaPrograma::Prg7595,
        .primeiraReferencia = 54,
        .ultimaReferencia = 58,
        .colunaReferencias = 23,
        .cabecalhoNota = {},
        .produto = {},
        .desconto = {},
        .rodape = {},
        .corpo = &Corpo,
        .dialogoDaTela = true,
        .abertura = Dialogo::Nenhum,
        .marcaPelaNotaEntrada = true,
    };
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
