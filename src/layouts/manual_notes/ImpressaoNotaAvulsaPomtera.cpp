// Pomtera's pre-printed manual-note form: goods and services on one sheet, each in its own area.
#include "layouts/manual_notes/ImpressaoNotaAvulsaPomtera.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/DuasAreas.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";
// Printed at column 92, so "Valor do ICMS", 37 characters into the text, starts at column 129, the
// same column as IMPOSTO_DEBITADO in kResumoLinha. Changing the spacing here or a column there
// breaks that alignment.
const char* const kCabecalhoResumo = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";

// The note's products (TIPO "P"), with their classification; quantity and unit price 0 for a
// unit '0'.
const char* const Q_Produtos_Pomtera = R"(
    SELECT ns.codigo_produto, ns.descricao,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
           ns.valor_total, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi, ns.aliquota_icms_nfe AS icms,
           ns.situacao_icms AS codigo_situacao_tributaria, ns.codigo_unidade_medida,
           cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal
      FROM tulva_mat.item_nota_servico ns
      LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
     WHERE ns.sequencial_nota_saida = :SEQ_NOTA
       AND ns.tipo = 'P'
     ORDER BY ns.sequencial_item_nota_servico)";

// The note's services (TIPO "S"); IRRF is the withholding rate in percent.
const char* const Q_Servicos_Pomtera = R"(
    SELECT ns.descricao,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
           ns.valor_total, ns.aliquota_irrf AS irrf
      FROM tulva_mat.item_nota_servico ns
     WHERE ns.sequencial_nota_saida = :SEQ_NOTA
       AND ns.tipo = 'S'
     ORDER BY ns.sequencial_item_nota_servico)";

// The services' total and their highest ISS rate.
const char* const Q_Total_Servicos = R"(
    SELECT coalesce(sum(i.valor_total), 0) AS valor_total_servico, max(i.aliquota_issqn_nfe) AS aliquota_iss
      FROM tulva_mat.item_nota_servico i
     WHERE i.sequencial_nota_saida = :Sequencial
       AND i.tipo = 'S')";

// The ISS of the note's tax lines (tax type 11).
const char* const Q_Valor_Iss = R"(
    SELECT sum(coalesce(t.imposto_debitado, 0)) AS valor_iss
      FROM tulva_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA
       AND t.codigo_tipo_imposto = 11)";

// Evaluated on the item row passed to Imprime. An item without a product code still prints its
// other columns, and only the code at column 7 is left out.
bool comCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }
// The comparison is with the text "2", not a number. With any other TIPO_FRETE the freight box of
// kTotais shows "0,00", even if the note's FRETE holds an amount.
bool freteDoDestinatario(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }

// Used for the first sheet by CorpoPomtera itself and for continued sheets by the cabecalho
// callback, so a change here shows on every sheet. The "XX" mark depends on no condition.
const Bloco kCabecalho = {
    {7,  102, padrao,    literal("XX")},
    {5,  100, expandido, numeroFormulario("000000")},
    {12, 12,  padrao,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {12, 58,  padrao,    cfop("CODIGO_NATUREZA_OPERACAO")},
    {15, 12,  padrao,    campo("NOME_CLIENTE")},
    {15, 110, padrao,    documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {15, 144, padrao,    campo("DATA_EMISSAO")},
    {17, 12,  padrao,    campo("ENDERECO_CLIENTE")},
    {17, 86,  padrao,    campo("BAIRRO_CLIENTE")},
    {17, 120, padrao,    campo("CEP_CLIENTE")},
    {17, 144, padrao,    campo("DATA_SAIDA")},
    {19, 12,  padrao,    campo("CIDADE_CLIENTE")},
    {19, 80,  padrao,    campo("FONE_CLIENTE")},
    {19, 97,  padrao,    campo("UF_CLIENTE")},
    {19, 104, padrao,    quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};
// A continued sheet's header: the same, and the server's time.
const Bloco kHora = {
    {19, 114, padrao, texto("HORA")},
};

// The first four titles, one a column.
const std::vector<int> kColunasParcelas = {59, 85, 113, 139};

// `item` stands for the row in estado.linha, and DESCRICAO is read from estado.textos, not from
// the query, because only one piece of it goes on this row. A 45-character piece from column 16
// ends at 60, clear of the quantity at 64. Column 16 must stay equal to
// kAreas.colunaPedacoProduto, where the remaining pieces are placed.
const Bloco kProduto = {
    {item, 7,   padrao, quando(comCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(7)))},
    {item, 16,  padrao, texto("DESCRICAO")},
    {item, 64,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 73,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 78,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 84,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 91,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 104, padrao, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 125, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 139, padrao, mascara("ICMS", "#0")},
    {item, 144, padrao, mascara("IPI", "#0.0")},
};

// Holds only the figures of a service's first line. Its text is placed by the two-area step at
// kAreas.colunaServico: 80 characters from column 20 end at 99, between the quantity (8 to 14) and
// the unit price at 108.
const Bloco kInicioServico = {
    {item, 8,   padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 108, padrao, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 125, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
};
// The rate comes from the service row and the amount from the text TOTAL_RETIDO, which the retido
// callback must set first. With an IRRF of 1 the line reads "Imposto de Renda Retido na Fonte 1% :
// " and then the amount.
const Bloco kRetido = {
    {item, 8, comp12, literal("Imposto de Renda Retido na Fonte ") + mascara("IRRF", "#0") + literal("% : ")
                          + texto("TOTAL_RETIDO")},
};

// The ISS box, on a note with services.
const Bloco kIss = {
    {56, 144, padrao, mascara("ALIQUOTA_ISS", "#0.0", alinhaDireita(10))},
    {59, 144, padrao, texto("VALOR_ISS", alinhaDireita(10))},
    {62, 144, padrao, mascara("VALOR_TOTAL_SERVICO", kValor, alinhaDireita(10))},
};

// Printed once both areas are finished, so the totals land on the note's last sheet. Nothing is
// added up here: the amounts are the stored fields of the note, and three of the boxes are a fixed
// "0,00".
const Bloco kTotais = {
    {66, 23,  padrao, mascara("BASE_ICMS", kValor)},
    {66, 52,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {66, 83,  padrao, literal("0,00")},
    {66, 111, padrao, literal("0,00")},
    {66, 141, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {68, 23,  padrao, quando(freteDoDestinatario, mascara("FRETE", kValor), literal("0,00"))},
    {68, 52,  padrao, literal("0,00")},
    {68, 83,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {68, 111, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {68, 141, padrao, mascara("VALOR_TOTAL", kValor)},
};

// Like the totals, this goes out only on the last sheet, in the rows between the totals (66 and
// 68) and the additional observations (from 78).
const Bloco kTransportador = {
    {71, 12,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {71, 93,  padrao, campo("TIPO_FRETE")},
    {71, 98,  padrao, campo("PLACA_VEICULO")},
    {71, 130, padrao, campo("CGC_TRANSPORTADORA")},
    {73, 12,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {73, 87,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {73, 114, padrao, campo("UF_TRANSPORTADORA")},
    {73, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {75, 15,  padrao, campo("QUANTIDADE_VOLUMES")},
    {75, 30,  padrao, campo("ESPECIE_VOLUMES")},
    {75, 116, padrao, mascara("PESO_BRUTO", "###.000")},
    {75, 141, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kResumoLinha = {
    {item, 93,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 97,  padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 111, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 129, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 146, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The value boxes of a sheet the note goes on from, crossed out, and the number at its foot;
// rows 42 and 44 only on a note with services.
const Bloco kPreenchimentoServicos = {
    {42, 70, padrao, literal("******")},
    {44, 70, padrao, literal("******")},
};
const Bloco kPreenchimento = {
    {47, 2, padrao, literal("**********")}, {47, 20, padrao, literal("**********")}, {47, 36, padrao, literal("**********")},
    {47, 50, padrao, literal("**********")}, {47, 67, padrao, literal("**********")},
    {49, 2, padrao, literal("**********")}, {49, 20, padrao, literal("**********")}, {49, 36, padrao, literal("**********")},
    {49, 50, padrao, literal("**********")}, {49, 67, padrao, literal("**********")},
    {52, 2, padrao, literal("********************")}, {52, 53, padrao, literal("**********")},
    {52, 63, padrao, literal("**")}, {52, 67, padrao, literal("**********")},
    {54, 2, padrao, literal("********************")}, {54, 44, padrao, literal("********************")},
    {54, 63, padrao, literal("**")}, {54, 67, padrao, literal("**********")},
    {56, 2, padrao, literal("**")}, {56, 15, padrao, literal("**********")}, {56, 33, padrao, literal("**********")},
    {56, 44, padrao, literal("**********")}, {56, 57, padrao, literal("**********")}, {56, 71, padrao, literal("**********")},
    {69, 71, expandido, numeroFormulario("000000")},
};

// Products from 30 (26 on a continued sheet), ten lines a sheet, pieces of 45 (four at most);
// services from 52, five lines a step, pieces of 80.
const DescricaoDuasAreas kAreas = {
    .produtoInicial = 30,
    .produtoContinuacao = 26,
    .produtosPorFolha = 10,
    .servicoInicial = 52,
    .servicosPorPasso = 5,
    .retemUltimo = 12,
    .larguraContagem = 45,
    .pedacosContagem = 4,
    .colunaPedacoProduto = 16,
    .fontePedacoProduto = padrao,
    .larguraServico = 80,
    .colunaServico = 20,
    .fonteServico = padrao,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporteProduto = {"DE TRANSPORTE ..... ", "###,###,##0.00", 8},
    .deTransporteServico = {"DE TRANSPORTE ..... ", "###,###,##0.00", 2},
};

// Width and number of the pieces really printed. They must match kAreas.larguraContagem and
// kAreas.pedacosContagem, which the page step counts with; if they differ, the lines reserved for
// a product no longer agree with the lines it takes. Together they keep characters 1-180 of a
// description.
constexpr int kLarguraDescricao = 45;
constexpr int kPedacosDescricao = 4;
// From column 16, a full line of 133 ends at column 148, within the 165 columns of the page.
constexpr int kLarguraObservacao = 133;
// Counts lines, not texts. A body observation of two lines leaves 18, enough for six group texts
// of three lines each; a seventh text of that length brings the count to 23 and the note is
// refused.
constexpr int kLimiteObservacoes = 20;
// From column 12, a piece of 70 ends at column 81, short of the ICMS summary that shares these
// rows from column 92.
constexpr int kLarguraAdicionais = 70;

// The rows and columns of all the blocks above assume this geometry: 100 lines at 8 per inch make
// a 12.5-inch sheet, and 165 columns at 20 per inch are 8.25 inches wide. textoNotas is the query
// behind n.nota, so it has to deliver the note fields that the blocks and CorpoPomtera read.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {100, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, std::nullopt, true},
    .dialogoNotaAvulsa = true,
    .setup = false,
    .previaImprime = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
    .marcacao = {},
};

// The statements of a call, prepared once and bound per note.
struct Consultas {
    // Reads frame::DataModule_Library at once, so that module must already exist when the object
    // is built. Only the statement texts are set here; nothing runs until abre binds a note.
    Consultas()
        : produtos(frame::DataModule_Library->Data_Base), servicos(frame::DataModule_Library->Data_Base),
          parcelas(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          totalServicos(frame::DataModule_Library->Data_Base), iss(frame::DataModule_Library->Data_Base),
          resumo(frame::DataModule_Library->Data_Base), classificacoes(frame::DataModule_Library->Data_Base)
    {
        produtos.setSql(QString::fromUtf8(Q_Produtos_Pomtera));
        servicos.setSql(QString::fromUtf8(Q_Servicos_Pomtera));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        grupos.setSql(ObservacoesGrupoIcms());
        totalServicos.setSql(QString::fromUtf8(Q_Total_Servicos));
        iss.setSql(QString::fromUtf8(Q_Valor_Iss));
        resumo.setSql(QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(QString::fromUtf8(Q_Classificacoes));
    }
    // Closes before binding, so a query still open from an earlier note can be used again. The
    // parameter name has to be the one written in that statement, and these differ: "SEQ_NOTA",
    // "Sequencial", "SEQUENCIAL_NOTA_SAIDA", "sequencial_nota". The reference returned is the
    // member itself, which the caller closes when done.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    // One object per statement, since some are open together: products with services during the
    // area printing, and the services' total with the ISS.
    platform::Query produtos, servicos, parcelas, grupos, totalServicos, iss, resumo, classificacoes;
};

// A text's pieces of a width from its start, at most `maximo`, empty ones left out.
QStringList PedacosObservacao(const QString& texto, int maximo)
{
    const QString t = frame::JuntaLinhas(texto);
    QStringList pedacos;
    // mid() gives an empty string once the start is past the end, so no length check is needed. A
    // text of 300 characters gives 133, 133 and 34 with a maximum of three; with a maximum of two
    // the last 34 are not printed.
    for (int k = 0; k < maximo; ++k) {
        const QString p = t.mid(k * kLarguraObservacao, kLarguraObservacao);
        if (!p.isEmpty()) pedacos << p;
    }
    return pedacos;
}

// Prints the current note from top to bottom: header, titles, the two areas over as many sheets as
// they need, then everything that belongs on the last sheet. Values reach the blocks in two ways:
// fields from the dataset given to Imprime (the note itself when none is given), and the row and
// texts placed in `estado` just before the call. Setting `estado` after Imprime would print the
// previous item's row or text.
void CorpoPomtera(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // The first sheet's header is printed here; the cabecalho callback below serves only the
    // sheets that follow, which also carry the time.
    n.Imprime(kCabecalho);

    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int coluna = 0;
    // Stops at the fourth title even if the query has more, because there are only four columns.
    // The order of Q_Parcelas therefore decides which titles appear.
    for (parcelas.first(); !parcelas.eof() && coluna < int(kColunasParcelas.size()); parcelas.next(), ++coluna) {
        const int c = kColunasParcelas[size_t(coluna)];
        // Number, due date and value are each right-aligned in 20 characters, so they end on the
        // same column: the first title fills 59 to 78, and the next starts at 85.
        p.Imp(26, c, frame::AlinhaDireita(parcelas.field(u"NUMERO_TITULO"_s).asString(), 20));
        p.Imp(28, c, frame::AlinhaDireita(TextoDoCampo(parcelas.field(u"DATA_VENCIMENTO"_s)), 20));
        p.Imp(29, c, frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor),
                                                                parcelas.field(u"VALOR"_s).asFloat()), 20));
    }
    parcelas.close();

    platform::Query& produtos = q.abre(q.produtos, "SEQ_NOTA", seq);
    platform::Query& servicos = q.abre(q.servicos, "SEQ_NOTA", seq);
    // Kept in a variable because the services query is closed after the areas, while the answer is
    // needed again for the ISS box.
    const bool comServicos = !servicos.isEmpty();
    // Connects the page step, which decides rows and sheet breaks, with this form's blocks. The
    // callbacks hold references to `n`, `estado` and `comServicos`, so neither this object nor
    // `areas` may outlive the call. It is moved into `areas` below and must not be used after
    // that.
    SaidaDuasAreas saida{
        .impressora = &p,
        .pedacosProduto =
            [](const platform::Dataset& d) {
                return Pedacos(frame::JuntaLinhas(d.field(u"DESCRICAO"_s).asString()), kLarguraDescricao,
                               kPedacosDescricao);
            },
        .produto =
            [&](const platform::Dataset& d, int linha, const QString& pedaco) {
                estado.linha = linha;
                estado.textos.insert(u"DESCRICAO"_s, pedaco);
                n.Imprime(kProduto, d);
            },
        .textoServico =
            [](const platform::Dataset& d) {
                // The service text goes through RemoveAcentos before it is cut into lines; product
                // descriptions do not.
                return frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
            },
        .inicioServico =
            [&](const platform::Dataset& d, int linha) {
                estado.linha = linha;
                n.Imprime(kInicioServico, d);
            },
        .retido =
            [&](const platform::Dataset& d, int linha, double total) {
                estado.linha = linha;
                // The amount is a figure handed over by the page step, not a field of the service
                // row, so it travels as text for kRetido.
                estado.textos.insert(u"TOTAL_RETIDO"_s, platform::formatFloat(QString::fromUtf8(kValor), total));
                n.Imprime(kRetido, d);
            },
        .preenchimento =
            [&] {
                if (comServicos) n.Imprime(kPreenchimentoServicos);
                n.Imprime(kPreenchimento);
            },
        .cabecalho =
            [&] {
                n.Imprime(kCabecalho);
                // Read again for each continued sheet, so every one shows the time at which its
                // own header was printed. The text must be in place before kHora is printed.
                estado.textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s));
                n.Imprime(kHora);
            },
    };
    PaginasDuasAreas areas(kAreas, std::move(saida));
    // Both queries must be open here, as the products and the services share the same sheets.
    areas.Imprime(produtos, servicos);
    produtos.close();
    servicos.close();

    // The last sheet. The observations one line below the next free product line; more than 20
    // lines refuse the note before any of them prints.
    QStringList observacoes = PedacosObservacao(nota.field(u"OBSERVACOES_CORPO"_s).asString(), 2);
    // The ICMS groups' texts follow the body observation in the same list, at most three lines
    // each against two for the body, so that one limit covers them all.
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        observacoes << PedacosObservacao(grupos.field(u"OBSERVACAO"_s).asString(), 3);
    grupos.close();
    // linhasItens is borrowed to carry the number of observation lines, since VerificaLimiteItens
    // takes its count from `estado`.
    estado.linhasItens = int(observacoes.size());
    VerificaLimiteItens(estado, kLimiteObservacoes);
    // If the next free product line is 33, the first observation prints on 34 and the second on
    // 35. linhaProduto() is final only after areas.Imprime has run.
    for (qsizetype k = 0; k < observacoes.size(); ++k) p.Imp(areas.linhaProduto() + 1 + int(k), 16, observacoes[k]);

    if (comServicos) {
        platform::Query& total = q.abre(q.totalServicos, "Sequencial", seq);
        platform::Query& iss = q.abre(q.iss, "SEQUENCIAL_NOTA_SAIDA", seq);
        // kIss is printed with the row of the services' total, and the ISS value comes from
        // another query, so it is passed as text.
        estado.textos.insert(u"VALOR_ISS"_s,
                             platform::formatFloat(QString::fromUtf8(kValor), iss.field(u"VALOR_ISS"_s).asFloat()));
        n.Imprime(kIss, total);
        total.close();
        iss.close();
    }

    n.Imprime(kTotais);
    n.Imprime(kTransportador);

    const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    // Six pieces of 70 take the first 420 characters, on rows 78 to 83; whatever is longer is cut
    // off.
    for (int k = 0; k < 6; ++k) {
        const QString pedaco = adicionais.mid(k * kLarguraAdicionais, kLarguraAdicionais);
        if (!pedaco.isEmpty()) p.Imp(78 + k, 12, pedaco);
    }

    platform::Query& resumo = q.abre(q.resumo, "SEQUENCIAL_NOTA_SAIDA", seq);
    if (!resumo.isEmpty()) {
        p.Imp(80, 92, QString::fromUtf8(kCabecalhoResumo));
        estado.linha = 78;
        ImprimeResumoIcms(p, estado, resumo, kResumoLinha);
    }
    resumo.close();

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    QStringList entradas;
    // Each entry joins the classification code to its fiscal classification, for example
    // "3-84818099". This lets a reader look up the short code printed at column 73 of the product
    // rows.
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    // The grid has two rows of four columns, eight cells set 16 columns apart, so an entry has to
    // stay shorter than 16 characters to leave a gap before the next.
    ImprimeClassificacoes(p, entradas, GradeNcm{{85, 86}, {91, 107, 123, 139}});
}

} // namespace

// ImprimeNotasAvulsas runs the job as kLeiaute describes it and calls back for each note; this
// function adds only the body of the form.
void ImpressaoNotaAvulsaPomtera(const Chamada& chamada)
{
    // Declared outside the callback so that the statements last for the whole job, and left empty
    // so that a job that reaches no note prepares none.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoPomtera(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes
