// Quiravel's pre-printed manual-note form: seventeen body rows a sheet that carry the items and
// the body observation's rows, the ICMS summary, the additional data and the classifications.
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuiravel.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// Prints a note by walking one query that returns its items first and its body observation rows
// after them, giving each row, description piece and observation line a step in the sheet body.
// The paging object breaks the sheets and carries the value over, using the header callback and
// the blocks for crossed-out boxes and foot. The printing state is shared throughout: it holds the
// current row and the prepared texts, which must be set before the block that reads them. After
// the rows come the blocks of the last sheet, at fixed rows or from a row set just before. The
// statements are prepared once per call and bound again for each note.
const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";
// The spacing follows kResumoLinha. The heading prints at column 2, so "Base Calculo", nine
// characters in, falls on column 11, and "Valor do ICMS" falls on 49, where the amounts below them
// start.
const char* const kCabecalhoResumo = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

// The note's items and, after them, up to three rows of its body observation (characters 1-130,
// 131-260, 261-390) in text order. An item is a row with its SEQUENCIAL_ITEM_NOTA_SERVICO, with
// or without a product code: an item stored without code still prints.
const char* const Q_Itens_Quiravel = R"(
    SELECT v.* FROM (
        SELECT ns.codigo_produto, ns.descricao,
               CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
               CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
               ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi,
               ns.valor_ipi_nfe AS ipi_valor, ns.aliquota_icms_nfe AS icms,
               ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida,
               cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal,
               CAST(NULL AS varchar) AS observacao_corpo, ns.sequencial_item_nota_servico, 0 AS parte
          FROM tulva_mat.item_nota_servico ns
          LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
          LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
         WHERE ns.sequencial_nota_saida = :SEQ_NOTA
        UNION ALL
        SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
               substr(n.observacoes_corpo, o.inicio, 130), NULL, o.parte
          FROM tulva_mat.nota_saida n
          CROSS JOIN (VALUES (1, 1), (2, 131), (3, 261)) o (parte, inicio)
         WHERE n.sequencial_nota_saida = :SEQ_NOTA
           AND length(n.observacoes_corpo) >= o.inicio) v
     ORDER BY v.sequencial_item_nota_servico, v.parte)";

// The comparison is exact and in capitals; a null unit reads as an empty text and counts as not
// being in kilos.
bool quilo(const Contexto& x) { return x.linha.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString() == u"KG"; }
// Leaves the quantity blank when it is zero. The item query returns 0 for a unit stored as '0', so
// such an item shows no quantity in either of its two columns.
bool quantidadeSemQuilo(const Contexto& x) { return !quilo(x) && naoZero("QUANTIDADE")(x); }

// Row 3: the exit mark and the number, both in comp12.
const Bloco kNumero = {
    {3, 103, comp12, literal("XX")},
    {3, 144, comp12, numeroFormulario("000000")},
};

// The description is cut to 40 and ends at column 40, well before the code at 56. A foreign
// customer gets "ISENTO" in place of the state registration field.
const Bloco kCabecalho = {
    {8,  1,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8,  56,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 1,   padrao, campo("NOME_CLIENTE")},
    {11, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {11, 146, padrao, campo("DATA_EMISSAO")},
    {13, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {13, 80,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 124, padrao, campo("CEP_CLIENTE")},
    {13, 146, padrao, campo("DATA_SAIDA")},
    {15, 1,   padrao, campo("CIDADE_CLIENTE")},
    {15, 66,  padrao, campo("FONE_CLIENTE")},
    {15, 97,  padrao, campo("UF_CLIENTE")},
    {15, 106, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// An item's row; the weight at 91 and the quantity at 94 share their columns as the form has them.
const Bloco kItem = {
    {item, 2,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 14,  padrao, texto("DESCRICAO")},
    {item, 58,  padrao, quando(quilo, mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 70,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 77,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 85,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 94,  padrao, quando(quantidadeSemQuilo, mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 91,  padrao, quando(quilo, mascara("PESO", "#,###,###.000", retRec(12)))},
    {item, 106, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 126, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 140, padrao, mascara("ICMS", "#0.0")},
    {item, 146, padrao, mascara("IPI", "#0.0")},
    {item, 150, padrao, mascara("IPI_VALOR", kValor, retRec(8))},
};
// At the column of the description in kItem; a piece of 40 covers 14 to 53 and stays clear of the
// quantity at 58.
const Bloco kPedacoDescricao = {
    {item, 14, padrao, texto("DESCRICAO")},
};

// The amounts on rows 42 and 44 come from the note, except for three constant "0,00" boxes. A
// continued sheet shows asterisks at the same ten positions, so the two blocks change together.
const Bloco kTotais = {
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
};

// The document at column 128 is a prepared text, not a field: CorpoQuiravel has to store it before
// printing this block, or the box would not show this note's carrier.
const Bloco kTransportador = {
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
    {51, 116, padrao, mascara("PESO_BRUTO", "###.000")},
    {51, 142, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// Here the moving row is the summary's own, since CorpoQuiravel sets the current row to 54 before
// using it. The widths keep the columns apart: 7 from column 2 ends at 8, 12 from 11 ends at 22,
// 22 from 24 ends at 45 and 12 from 49 ends at 60.
const Bloco kResumoLinha = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 11, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 24, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 49, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 66, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The foot, on every sheet.
const Bloco kRodape = {
    {63, 40,  padrao,    campo("NOME_CLIENTE", corte(60))},
    {63, 105, padrao,    literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {63, 144, expandido, numeroFormulario("000000")},
};

// The boxes of a sheet the note goes on from, crossed out.
const Bloco kPreenchimento = {
    {42, 12, padrao, literal("******")}, {42, 44, padrao, literal("******")}, {42, 80, padrao, literal("******")},
    {42, 110, padrao, literal("******")}, {42, 138, padrao, literal("******")},
    {44, 12, padrao, literal("******")}, {44, 44, padrao, literal("******")}, {44, 80, padrao, literal("******")},
    {44, 110, padrao, literal("******")}, {44, 138, padrao, literal("******")},
    {47, 2, padrao, literal("****************")}, {47, 94, padrao, literal("**")},
    {47, 102, padrao, literal("********")}, {47, 128, padrao, literal("********")},
    {49, 2, padrao, literal("****************")}, {49, 82, padrao, literal("****************")},
    {49, 120, padrao, literal("***")}, {49, 128, padrao, literal("*********")},
    {51, 5, padrao, literal("***")}, {51, 20, padrao, literal("*****")},
    {51, 116, padrao, literal("*******")}, {51, 142, padrao, literal("*******")},
};

// Seventeen body rows from 19; a continued sheet begins with "DE TRANSPORTE" on 19 while the
// carried value is above 0 and then holds sixteen more; "A TRANSPORTAR" under a full sheet's last
// row, on 36. Every break is a new sheet, so description pieces and observation lines never run
// over the ICMS groups' observations from 37.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 17,
    .linhaInicial = 18,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kRodape,
};

// The number is the note's own, so the marking carries a label and does not record a number. The
// same label heads the notes query and the statements in Consultas. The page is 66 lines at 6 per
// inch and 160 columns at 20 per inch, that is 11 by 8 inches.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, std::nullopt},
    .dialogoNotaAvulsa = true,
    .setup = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = Etiqueta(EtiquetaPrograma::Prg7593) + TextoCabecalho({.empresa = false, .nomeComCodigo = true}),
    .marcacao = {.etiqueta = EtiquetaPrograma::Prg7593},
};

// Also bounds the rows an item can take: five pieces of 40 make at most five body rows.
constexpr int kLarguraDescricao = 40;
constexpr int kPedacosDescricao = 5; // characters 1-200
// Printed from column 1, this leaves eight of the 160 columns free on the right.
constexpr int kLarguraGrupo = 152;
constexpr int kLarguraAdicionais = 79;
constexpr int kUltimaLinhaAdicionais = 59; // the fifth piece only while the fourth is above the classifications

// The statements of a call, prepared once and bound per note.
struct Consultas {
    // Reads the database from the library data module, which must therefore exist before this
    // object is built.
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          resumo(frame::DataModule_Library->Data_Base), classificacoes(frame::DataModule_Library->Data_Base)
    {
        // Put in front of all four statements, so each of them carries the label of the layout.
        const QString tag = Etiqueta(EtiquetaPrograma::Prg7593);
        itens.setSql(tag + QString::fromUtf8(Q_Itens_Quiravel));
        grupos.setSql(tag + ObservacoesGrupoIcms());
        resumo.setSql(tag + QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(tag + QString::fromUtf8(Q_Classificacoes));
    }
    // Returns the query it was given, so the caller can open and name it in one step. The
    // parameter name must be the one its statement uses, which differs among the four.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        // The query may still be open from the note before; it is closed first so that the new
        // value is bound to a closed statement and the rows belong to this note.
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    // Members are built in this order, which the constructor's list follows.
    platform::Query itens, grupos, resumo, classificacoes;
};

// The order matters: the header comes first, the body rows next, and the last sheet's blocks only
// when no more breaks can occur. The moving row is reset to 37 and later to 54, so nothing after
// the item loop may depend on where the body ended.
void CorpoQuiravel(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // Kept as a callback because it is needed twice: directly for the first sheet and through the
    // paging object for each sheet after a break.
    const auto cabecalho = [&] {
        n.Imprime(kNumero);
        n.Imprime(kCabecalho);
    };
    cabecalho();

    // The paging object works on the same state as this function, so the row it moves to is the
    // row that the item blocks and direct prints use.
    PaginasNota paginas(kContinuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, cabecalho});
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        // The sequence number tells the two kinds of row apart: the observation half of the query
        // returns null there. An item without a product code still has its sequence and takes this
        // branch.
        if (!itens.field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).isNull()) {
            // Line breaks are joined before the cutting, so the pieces depend on length alone: 95
            // characters give pieces of 40, 40 and 15, and text beyond the fifth piece is left
            // out.
            const QStringList pedacos = Pedacos(frame::JuntaLinhas(itens.field(u"DESCRICAO"_s).asString()),
                                                kLarguraDescricao, kPedacosDescricao);
            // The step comes before the count, so when it opens a new sheet the value carried over
            // covers the items already printed and not this one.
            paginas.Linha();
            paginas.Conta(1, itens.field(u"VALOR_TOTAL"_s).asFloat());
            // With no piece at all, value(0) gives an empty text instead of reading past the end,
            // and the item prints with a blank description. It also replaces the last piece of the
            // item before.
            estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
            n.Imprime(kItem, itens);
            // Starts at the second piece, as the first went out with the item's row. A long
            // description may therefore go on to the next sheet.
            for (qsizetype k = 1; k < pedacos.size(); ++k) {
                paginas.Linha();
                // Counts the row without a value: the item's total was added with its first row
                // and would otherwise be carried twice.
                paginas.Conta(1);
                estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
                n.Imprime(kPedacoDescricao, itens);
            }
            continue;
        }
        // An observation row: each of its lines a body row at column 1; a row without text keeps
        // its row step only.
        const QStringList linhas = LinhasCorpo(itens.field(u"OBSERVACAO_CORPO"_s).asString());
        if (linhas.isEmpty()) paginas.Linha();
        for (const QString& linha : linhas) {
            paginas.Linha();
            paginas.Conta(1);
            // A blank line inside the observation has already taken its row and been counted, so
            // the spacing of the text is kept even though nothing is sent to the printer.
            if (!linha.isEmpty()) p.Imp(estado.linha, 1, linha);
        }
    }
    itens.close();

    // The last sheet: the ICMS groups' observations from 37, in pieces of 152.
    estado.linha = 37;
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    // The row is set once before the loop and not for each group, so the observations of several
    // groups follow one another.
    for (grupos.first(); !grupos.eof(); grupos.next())
        ImprimeObservacao(p, estado, grupos.field(u"OBSERVACAO"_s).asString(), kLarguraGrupo, 1);
    grupos.close();

    // Has to come before kTransportador prints, because that block looks the document up by this
    // name.
    estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                         DocumentoTransportadora(nota.field(u"CGC_TRANSPORTADORA"_s).asString(),
                                                 nota.field(u"TIPO_PESSOA_TRANSP"_s).asString()));
    n.Imprime(kTotais);
    n.Imprime(kTransportador);

    // The ICMS summary from 54, the additional data on the line after it (on 54 without one).
    estado.linha = 54;
    platform::Query& resumo = q.abre(q.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    // Without summary rows the heading is left out as well and the current row stays at 54 for the
    // additional data.
    if (!resumo.isEmpty()) {
        p.Imp(54, 2, QString::fromUtf8(kCabecalhoResumo));
        ImprimeResumoIcms(p, estado, resumo, kResumoLinha);
        // Steps off the last summary row: a summary ending on 56 puts the first additional piece
        // on 57.
        ++estado.linha;
    }
    resumo.close();
    // Joined into one run of text and cut into at most five pieces of 79, so up to 395 characters
    // can print.
    const QStringList adicionais =
        Pedacos(frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString()), kLarguraAdicionais, 5);
    for (qsizetype k = 0; k < adicionais.size(); ++k) {
        // Only the fifth piece is tested. Starting on 54, the fourth is on 57 and the fifth prints
        // on 58; starting on 56, the fourth is on 59 and the loop ends there.
        if (k == 4 && estado.linha + 3 >= kUltimaLinhaAdicionais) break;
        p.Imp(estado.linha + int(k), 1, adicionais[k]);
    }

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    QStringList entradas;
    // Each entry joins the short code and the fiscal classification with a hyphen, in the order in
    // which the query returns them.
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    // Two rows of four columns give eight places, on rows 59 and 60, above the foot on 63.
    ImprimeClassificacoes(p, entradas, GradeNcm{{59, 60}, {1, 18, 34, 50}});

    // The paging description prints this block for sheets it breaks from; the last sheet has no
    // break after it and gets its foot here.
    n.Imprime(kRodape);
}

} // namespace

void ImpressaoNotaAvulsaQuiravel(const Chamada& chamada)
{
    // Left empty until the first note arrives, so a run that prints none never touches the data
    // module or prepares a statement.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        // Filled on the first note only; later notes bind their own number to the same prepared
        // statements.
        if (!q) q.emplace();
        CorpoQuiravel(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
