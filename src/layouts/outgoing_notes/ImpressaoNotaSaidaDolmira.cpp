// Dolmira's pre-printed outgoing notes: the browser's list in one job of 66-line pages at 17 cpi,
// continuation pages with the running products total carried over, titles two a line, the
// carrier's document from its entity.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDolmira.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;
using namespace carry_over;

namespace {

// The note cursor: the note, its customer, the order's carrier (with its entity's kind and
// document), the order, the romaneio's plate and the note's tax functions; the order's carrier,
// not the note's. Every note the browser lists and the user chose prints: the romaneio's loading
// rows hold only the romaneio and the order (no note, no kind of item) and the browser lists the
// notes by them, so the note is not joined to them again, and an order no longer on its romaneio
// prints without a plate rather than being left out unseen.
const char* const kSqlNotas = R"(
    SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.CODIGO_EMPRESA,
           NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.DATA_SAIDA, CAST(NOTA_SAIDA.DATA_EMISSAO AS date) AS DATA_EMISSAO,
           coalesce(NOTA_SAIDA.TOTAL_PRODUTOS, 0) AS TOTAL_PRODUTOS, coalesce(NOTA_SAIDA.VALOR_TOTAL_NOTA, 0) AS VALOR_TOTAL,
           NOTA_SAIDA.OBSERVACOES, coalesce(NOTA_SAIDA.FRETE, 0) AS FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,
           NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
           CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END AS TIPO_FRETE,
           NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
           CLIENTE.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE,
           concat_ws(' ', CLIENTE.ENDERECO, CLIENTE.NUMERO) AS ENDERECO_CLIENTE, CLIENTE.BAIRRO AS BAIRRO_CLIENTE,
           tulva.so_numero(CLIENTE.CGC) AS CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL AS INSCRICAO_ESTADUAL_CLIENTE,
           CLIENTE.FONE AS FONE_CLIENTE, CLIENTE.CIDADE AS CIDADE_CLIENTE, CLIENTE.CEP AS CEP_CLIENTE,
           CLIENTE.TIPO_PESSOA, CLIENTE.UF AS UF_CLIENTE, CLIENTE.SUFRAMA,
           TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
           CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'
                ELSE TRANSPORTADORA.RAZAO_SOCIAL END AS RAZAO_SOCIAL_TRANSPORTADORA,
           concat_ws(' ', TRANSPORTADORA.ENDERECO, TRANSPORTADORA.NUMERO) AS ENDERECO_TRANSPORTADORA,
           TRANSPORTADORA.CIDADE AS CIDADE_TRANSPORTADORA,
           TRANSPORTADORA.UF AS UF_TRANSPORTADORA, tulva.so_numero(TRANSPORTADORA.CGC) AS CGC_TRANSPORTADORA,
           TRANSPORTADORA.INSCRICAO_ESTADUAL AS INSCRICAO_ESTADUAL_TRANSP,
           ENTIDADE_TRANSP.ID_ENTIDADE AS ID_ENTIDADE_TRANSP, ENTIDADE_TRANSP.TIPO_ENTIDADE,
           tulva.so_numero(ENTIDADE_TRANSP.CPF_CNPJ) AS CPF_CNPJ_TRANSP,
           PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL, ROMANEIO.PLACA_VEICULO,
           tulva_ven.codigo_natureza(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) AS CODIGO_NATUREZA_OPERACAO,
           tulva_ven.descricao_natureza(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) AS DESCRICAO_NATUREZA_OPERACAO,
           tulva_fis.aliquota_icms(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) AS ALIQUOTA_ICMS,
           coalesce(tulva_fis.base_icms(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0) AS BASE_ICMS,
           coalesce(tulva_fis.valor_icms(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0) AS IMPOSTO_ICMS,
           coalesce(tulva_fis.valor_ipi(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0) AS VALOR_TOTAL_IPI
      FROM TULVA_MAT.NOTA_SAIDA NOTA_SAIDA
      JOIN TULVA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
      JOIN TULVA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
      LEFT JOIN TULVA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
      LEFT JOIN TULVA_VEN.TRANSPORTADORA TRANSPORTADORA
             ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = PEDIDO.SEQUENCIAL_TRANSPORTADORA
      LEFT JOIN TULVA_VEN.ENTIDADE ENTIDADE_TRANSP ON ENTIDADE_TRANSP.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE
     WHERE 1 = 1)";

// The money mask shared by the titles and the totals. A full value such as 999,999,999.99 takes 14
// characters, which the 15 and 21 wide boxes hold, and the zero before the point keeps a digit
// there for an amount of nothing.
const char* const kValor = "###,###,##0.00";

// The form number as its shortest decimal text, its last six characters when longer (1234567
// prints 234567).
Conteudo numeroNota()
{
    // The number is read from the context when the cell prints, so one constant block serves all
    // the notes of the job. No zeros are put in front: 123 prints as 123.
    return [](const Contexto& x) {
        const QString t = FloatToStr(x.numeroFormulario);
        return t.size() > 6 ? t.right(6) : t;
    };
}

Conteudo hora()
{
    // The blocks are namespace constants built at static initialisation. The lambda holds back the
    // call to Data_Base until the cell prints, when a connection can be expected; calling it while
    // building the block would reach for the database far too early.
    return [](const Contexto&) { return HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s); };
}

// Each cell is a line, a column, a font and a content. The document cell takes the text stored
// under DOCUMENTO in the note's state, so CorpoDolmira must store it before the first print.
// DATA_SAIDA comes from the cursor as it is stored and is cut to ten characters here, while
// DATA_EMISSAO is already cast to a date by the query.
const Bloco kCabecalho = {
    {2,  90,  padrao, literal("XX")},
    {3,  124, padrao, numeroNota()},
    {7,  2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO")},
    {7,  47,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,   padrao, campo("RAZAO_SOCIAL_CLIENTE")},
    {10, 90,  padrao, texto("DOCUMENTO")},
    {10, 125, padrao, campo("DATA_EMISSAO")},
    {12, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {12, 65,  padrao, campo("BAIRRO_CLIENTE")},
    {12, 104, padrao, campo("CEP_CLIENTE")},
    {12, 125, padrao, campo("DATA_SAIDA", corte(10))},
    {14, 2,   padrao, campo("CIDADE_CLIENTE")},
    {14, 84,  padrao, campo("UF_CLIENTE")},
    {14, 90,  padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {14, 126, padrao, hora()},
};

// A title at the left and at the right of its line.
const Bloco kTituloEsquerda = {
    {item, 2,  padrao, campo("NUMERO_TITULO")},
    {item, 24, padrao, campo("VENCIMENTO")},
    {item, 44, padrao, mascara("VALOR_PARCELA", kValor, alinhaDireita(21))},
};
// The left block moved 64 columns to the right: 2, 24 and 44 become 66, 88 and 108. Move both
// together if the form changes.
const Bloco kTituloDireita = {
    {item, 66,  padrao, campo("NUMERO_TITULO")},
    {item, 88,  padrao, campo("VENCIMENTO")},
    {item, 108, padrao, mascara("VALOR_PARCELA", kValor, alinhaDireita(21))},
};

// One product row, on the line held in the note's state. It must be printed with the item query as
// its row: the note cursor also has a column named ALIQUOTA_ICMS, and without the item row the
// rate would be the note's and not the item's.
const Bloco kProduto = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", alinhaDireita(8))},
    {item, 10,  padrao, campo("NOME_PRODUTO", corte(50))},
    {item, 62,  padrao, campo("CLASSIFICACAO_FISCAL")},
    {item, 67,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 74,  padrao, campo("CODIGO_UNIDADE_MEDIDA")},
    {item, 84,  padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(6))},
    {item, 95,  padrao, mascara("VALOR_UNITARIO", "#,##0.00####", alinhaDireita(12))},
    {item, 119, padrao, mascara("VALOR_TOTAL_PRODUTO", "##,###,##0.00#", alinhaDireita(14))},
    {item, 132, padrao, aliquota("ALIQUOTA_ICMS")},
};

// The lines of the text are joined because the paging counts a single text line for an
// observation. A line break left inside it would push the printer past the row that was counted.
const Bloco kObservacaoItem = {
    {item, 15, padrao, juntaLinhas("OBSERVACAO")},
};

// Printed once a note, after its last item page is settled. The three 0,00 cells are fixed text
// and follow no column. OBSERVACAO_NOTA is the order's remark, not the note's own OBSERVACOES,
// which the cursor also selects. DOCUMENTO_TRANSP is again a text that CorpoDolmira stores
// beforehand.
const Bloco kTotais = {
    {42, 10,  padrao, mascara("BASE_ICMS", kValor, alinhaDireita(15))},
    {42, 35,  padrao, mascara("IMPOSTO_ICMS", kValor, alinhaDireita(15))},
    {42, 72,  padrao, literal("0,00")},
    {42, 99,  padrao, literal("0,00")},
    {42, 114, padrao, mascara("TOTAL_PRODUTOS", kValor, alinhaDireita(21))},
    {44, 10,  padrao, mascara("FRETE", kValor, alinhaDireita(15))},
    {44, 72,  padrao, literal("0,00")},
    {44, 91,  padrao, mascara("VALOR_TOTAL_IPI", kValor, alinhaDireita(12))},
    {44, 114, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(21))},
    {47, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 81,  padrao, campo("TIPO_FRETE")},
    {47, 85,  padrao, campo("PLACA_VEICULO")},
    {47, 107, padrao, texto("DOCUMENTO_TRANSP")},
    {49, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 64,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 101, padrao, campo("UF_TRANSPORTADORA")},
    {49, 107, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 4,   padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 21,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 103, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
    {51, 126, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
    {54, 10,  padrao, juntaLinhas("OBSERVACAO_NOTA")},
};

// The totals and carrier boxes of a page that goes on over.
const Bloco kPreenchimento = {
    {42, 14,  padrao, literal("******")},
    {42, 40,  padrao, literal("******")},
    {42, 63,  padrao, literal("******")},
    {42, 93,  padrao, literal("******")},
    {42, 123, padrao, literal("******")},
    {44, 14,  padrao, literal("******")},
    {44, 40,  padrao, literal("******")},
    {44, 63,  padrao, literal("******")},
    {44, 93,  padrao, literal("******")},
    {44, 123, padrao, literal("******")},
    {47, 6,   padrao, literal("****************")},
    {47, 82,  padrao, literal("***")},
    {47, 87,  padrao, literal("********")},
    {47, 102, padrao, literal("***")},
    {47, 114, padrao, literal("********")},
    {49, 6,   padrao, literal("****************")},
    {49, 65,  padrao, literal("****************")},
    {49, 102, padrao, literal("***")},
    {49, 114, padrao, literal("*********")},
    {51, 6,   padrao, literal("***")},
    {51, 28,  padrao, literal("*****")},
    {51, 103, padrao, literal("*******")},
    {51, 127, padrao, literal("*******")},
};

// The foot repeats the number at the head through the same numeroNota, so the two agree. Pages
// that go on over get it through kContinuacao, the last page of a note from CorpoDolmira.
const Bloco kTodaPagina = {
    {63, 124, padrao, numeroNota()},
};

// Pages of 18 counted rows from line 20 (the first row on line 21), 17 under the carry-in line;
// a page full after the last row ends too.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 18,
    .linhaInicial = 20,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kTodaPagina,
    .quebraAposUltima = true,
};

// The query text ends in WHERE 1 = 1, which lets a further condition be joined on with AND
// whatever else the query holds. Keep that ending when changing the text, since the choice of
// notes is made by a clause and not by a bound key.
const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint2,
    .geometria = {66, 80, std::nullopt, platform::Pitch::S17cpp, true},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::Setup,
    .cancelamento = Cancelamento::Aborta,
    .selecao = Selecao::ClausulaIn,
    .textoNotas = kSqlNotas,
    .numeracao = Numeracao::DaNota,
    .gravacao = Gravacao::Situacao,
    .gravaImpressa = true,
};

// At most six titles, on lines 17 to 19.
const int kTitulos = 6;

// Prints one note. The order matters: the two document texts come before the blocks that read
// them, and the titles before the items, because both move the same line counter in the note's
// state. The totals come last, when the paging has settled which page is the final one.
void CorpoDolmira(NotaImpressa& n)
{
    const platform::Query& nota = n.nota;
    // The same key feeds both detail queries, under a different parameter name in each.
    const QVariant chave = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.estado.textos.insert(u"DOCUMENTO"_s, DocumentoDestinatario(nota));
    n.estado.textos.insert(u"DOCUMENTO_TRANSP"_s, DocumentoTransportadora(nota));

    // Kept as a lambda because it is used twice: for the first page here, and by the paging for
    // the pages that follow. It holds the note by reference, which is sound as the paging object
    // lives no longer than this call.
    const auto cabecalho = [&] { n.Imprime(kCabecalho); };
    cabecalho();

    // The query belongs to the form and is used again for each note of the job, so it is closed
    // before the new key is bound. Left open, it could still hold the titles of the note before.
    platform::Query& titulos = *n.notas.Q_TituloNota;
    titulos.close();
    titulos.bind(u"Sequencial_Nota_Saida"_s, chave);
    titulos.open();
    int i = 0;
    n.estado.linha = 17;
    for (titulos.first(); !titulos.eof() && i < kTitulos; titulos.next(), ++i) {
        if (i > 0 && i % 2 == 0) ++n.estado.linha;
        n.Imprime(i % 2 == 0 ? kTituloEsquerda : kTituloDireita, titulos);
    }

    platform::Query& itens = *n.notas.Q_Item_Pedido;
    itens.close();
    itens.bind(u"seq_nota"_s, chave);
    itens.open();
    // Created after the titles because it works on the same state: from here on the line counter
    // belongs to the items area.
    PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    for (itens.first(); !itens.eof(); itens.next()) {
        // A row is one of three kinds. A nonzero product id makes it a product, whose own
        // OBSERVACAO is then not printed; without one, a row with an observation prints that text,
        // and what is left is a discount row.
        const bool produto = itens.field(u"ID_ITEM_SAIDA_PRODUTO"_s).asFloat() != 0;
        const bool observacao = !produto && !itens.field(u"OBSERVACAO"_s).isNull();
        // An observation goes one line down under a blank line: it takes two of the page's rows.
        paginas.Linha(observacao ? 2 : 1);
        if (produto) {
            // Only product rows hand an amount to the running total, so the sum carried over is
            // that of the products printed so far. The count given to Conta must match the one
            // given to Linha for the same row: sixteen products and one observation make the 18
            // rows of a first page.
            paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
            n.Imprime(kProduto, itens);
        } else if (observacao) {
            paginas.Conta(2);
            // This extra step leaves the blank line and puts the text on the second of the two
            // rows counted above. Take it out and the text moves up a line while the count still
            // says two.
            ++n.estado.linha;
            n.Imprime(kObservacaoItem, itens);
        } else {
            paginas.Conta(1); // a discount row leaves its line blank
        }
    }
    // Must come before the totals. After exactly 18 rows on a first page that page is closed with
    // its asterisks, and the totals go on the next one.
    paginas.Fim();
    n.Imprime(kTotais);
    n.Imprime(kTodaPagina);
}

} // namespace

namespace carry_over {

Conteudo aliquota(const char* coluna)
{
    // The column name is turned into a QString once, when the block is built, and kept by the
    // lambda. A zero rate prints as 0% and a null one as the sign alone, so the two can be told
    // apart on paper; the mask has no decimals.
    return [c = QString::fromUtf8(coluna)](const Contexto& x) {
        const platform::Field& f = x.linha.field(c);
        return PreencheBrancos(f.isNull() ? u"%"_s : platform::formatFloat(u"0%"_s, f.asFloat()), 5);
    };
}

Conteudo juntaLinhas(const char* coluna)
{
    // Reads the row the block is printed with, so the same helper serves the item's OBSERVACAO and
    // the note's OBSERVACAO_NOTA.
    return [c = QString::fromUtf8(coluna)](const Contexto& x) { return frame::JuntaLinhas(x.linha.field(c).asString()); };
}

QString DocumentoTransportadora(const platform::Query& nota)
{
    // The carrier is left joined, so a null key means that the order has none. The name box then
    // reads O PROPRIO and the document stays empty.
    if (nota.field(u"SEQUENCIAL_TRANSPORTADORA"_s).isNull()) return {};
    // The test is on the entity's key, not on its document: an entity with an empty document does
    // not fall back to the carrier's CGC. A kind other than J is treated as F.
    if (!nota.field(u"ID_ENTIDADE_TRANSP"_s).isNull()) {
        const bool juridica = nota.field(u"TIPO_ENTIDADE"_s).asString() == u"J";
        return Documento(nota.field(u"CPF_CNPJ_TRANSP"_s).asString(), juridica ? u"J"_s : u"F"_s, {});
    }
    return Documento(nota.field(u"CGC_TRANSPORTADORA"_s).asString(), u"J"_s, {});
}

QString DocumentoDestinatario(const platform::Query& nota)
{
    // A kind other than J, an empty one included, is taken as F, the same rule as for a carrier's
    // entity.
    const bool juridica = nota.field(u"TIPO_PESSOA"_s).asString() == u"J";
    return Documento(nota.field(u"CGC_CLIENTE"_s).asString(), juridica ? u"J"_s : u"F"_s, {});
}

} // namespace carry_over

void ImpressaoNotaSaidaDolmira(invoicing::TF_Nota_Faturada& notas) { ImprimeNotas(notas, kLeiaute, CorpoDolmira); }

void impressao_nota_saida_dolmira(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDolmira(notas); }

} // namespace tulva::layouts::outgoing_notes
