// Duvesca's generic pre-printed outgoing note and the steps every Duvesca form shares: a job per
// note, the amount in words, at most 20 rows in the items area, the pauta fiscal table, the NCM
// list, the producer (SIF) line, the driver of the load and the SUFRAMA variant. The plants'
// forms are ImpressaoNotaSaidaDuvescaPlantas.cpp.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDuvesca.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
// Two characters narrower than kValor, so that a full value, 9,999,999.99, fills the 12 character
// columns of the tax summary exactly.
const char* const kResumo = "#,###,##0.00";
// The limit counts the rows added up in linhasItens, the freight clause among them, not the lines
// of the paper.
constexpr int kLimiteItens = 20;

// The number is filled with zeros to six digits, so 1234 prints as 001234.
const Bloco kNumero = {
    {6, 98, padrao,    literal("XX")},
    {4, 98, expandido, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {12, 1,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {12, 51,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {16, 1,   padrao, campo("NOME_CLIENTE")},
    {16, 96,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {16, 140, padrao, campo("DATA_EMISSAO")},
    {19, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {19, 83,  padrao, campo("BAIRRO_CLIENTE")},
    {19, 112, padrao, campo("CEP_CLIENTE")},
    {19, 140, padrao, campo("DATA_SAIDA")},
    {21, 1,   padrao, campo("CIDADE_CLIENTE")},
    {21, 61,  padrao, campo("FONE_CLIENTE")},
    {21, 89,  padrao, campo("UF_CLIENTE")},
    {21, 140, padrao, campo("HORA_SAIDA")},
    {21, 96,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// The quantity at column 60 stays blank when it is zero, and the cell at column 97 chooses between
// weight and quantity. The rate is left out on a SUFRAMA note; that test reads the flag in the
// note's state, which CorpoDuvesca sets before the items print.
const Bloco kProduto = {
    {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 11,  padrao, campo("DESCRICAO", corte(40))},
    {item, 60,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 69,  padrao, campo("CODIGO_CLASSIFICACAO", corte(5))},
    {item, 76,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 84,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 97,  padrao, PesoOuQuantidade()},
    {item, 113, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 135, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 149, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

// A text row without OBSERVACAO_CORPO: a discount or the seal, with its amount.
const Bloco kTextoItem = {
    {item, 11,  padrao, campo("DESCRICAO", corte(50))},
    {item, 135, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

// The amount of a text row with OBSERVACAO_CORPO, on the line where its text ended.
const Bloco kDescontoSuframa = {
    {item, 135, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

// Printed with the note as its row, so FRETE is the freight of the whole note. The line is
// wherever the items and the observations left the counter.
const Bloco kClausulaFrete = {
    {item, 11, padrao, literal("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                           + mascara("FRETE", "#,###,##0.00")},
};

// The freight cell is a text and not a column, as the amount to show depends on the parameters and
// the freight type. CorpoDuvesca stores it just before this block prints.
const Bloco kTotais = {
    {56, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {56, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {56, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {56, 115, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {56, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {59, 19,  padrao, texto("FRETE")},   // FreteImpresso
    {59, 50,  padrao, literal("0,00")},  // insurance
    {59, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {59, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {59, 145, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {63, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 95,  padrao, campo("TIPO_FRETE")},
    {63, 100, comp12, campo("PLACA_VEICULO")},
    {63, 126, padrao, campo("CGC_TRANSPORTADORA")},
    {65, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {65, 90,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {65, 120, padrao, campo("UF_TRANSPORTADORA")},
    {65, 126, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

// A count of zero volumes leaves its box blank, while the weights print through their masks
// whatever they are.
const Bloco kVolumes = {
    {68, 11,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {68, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {68, 51,  padrao, campo("MARCA")},
    {68, 120, padrao, mascara("PESO_BRUTO", "###.00")},
    {68, 146, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

const Bloco kPedido = {
    {70, 23, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

const Bloco kResumoLinha = {
    {item, 81,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 90,  padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 103, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 128, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 145, padrao, mascara("ALIQUOTA", "##0.00")},
};

// The cut applies to the label and the name together: of the 60 characters Cliente: and its blank
// take 9, leaving 51 for the name. Starting at column 36 the text ends at 95, clear of the total
// at 104.
const Bloco kCanhoto = {
    {86, 36,  padrao, Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 60)},
    {86, 104, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

const FormaDuvesca kGenerica = {
    .etiqueta = EtiquetaPrograma::Prg7780,
    .numero = kNumero,
    .cabecalho = kCabecalho,
    .extenso = true,
    .titulos = {{0, 101, 123, 145}, {1, 101, 123, 145}, {2, 101, 123, 145}, {3, 101, 123, 145}, {4, 101, 123, 145}},
    .linhaItens = 32,
    .produto = kProduto,
    .textoItem = kTextoItem,
    .descontoSuframa = kDescontoSuframa,
    .clausulaFrete = kClausulaFrete,
    .colunaTexto = 11,
    .larguraObservacao = 143,
    .colunaObservacao = 11,
    .totais = kTotais,
    .transportador = kTransportador,
    .volumes = kVolumes,
    .pedido = kPedido,
    .linhaProdutor = 71,
    .colunaProdutor = 2,
    .linhaSuframa = 73,
    .colunaSuframa = 2,
    .linhaResumo = 71,
    .resumo = kResumoLinha,
    .pauta = GradePauta{},
    .ncm = GradeNcm{{77, 78}, {84, 100, 116, 132}},
    .linhaMotorista = 78,
    .colunaMotorista = 2,
    .corteMotorista = 80,
    .canhoto = kCanhoto,
    .itemCanhoto = Bloco{},
};

// The 86 lines are those of the form at eight to the inch, and the stub prints on the very last
// one. The titles take the form number, which is why they are renumbered before they print.
const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {86, 160, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .numeroTitulos = NumeroTitulos::Formulario,
};

// The legal names the producer line prints for companies 2 and 6 (config/tulva.ini), read for
// every note as the settings stand.
NomesProdutor Nomes() { return NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6}); }

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }

void ImprimeItens(NotaImpressa& n, platform::Query& itens, const FormaDuvesca& f)
{
    n.estado.linha = f.linhaItens;
    for (itens.first(); !itens.eof(); itens.next()) {
        ++n.estado.linha;
        ++n.estado.linhasItens;
        if (!itens.field(u"CODIGO_PRODUTO"_s).isNull()) {
            ++n.estado.produtos;
            n.Imprime(f.produto, itens);
        } else if (itens.field(u"OBSERVACAO_CORPO"_s).isNull()) {
            n.Imprime(f.textoItem, itens);
        } else {
            // The text may run over several lines and moves the counter as it goes. The discount
            // is printed after it so that the amount stands beside the last line of the text.
            ImprimeTextoLinhas(n.impressora, n.estado, Campo(itens, "OBSERVACAO_CORPO"), f.colunaTexto);
            n.Imprime(f.descontoSuframa, itens);
        }
    }
    ++n.estado.linha;
}

// The producer line of the note printed (its own company's SIF and name): whole, or in pieces
// on consecutive lines. Returns the line after the last line it took (its first line when it
// printed nothing).
int ImprimeProdutor(NotaImpressa& n, const FormaDuvesca& f)
{
    const QString linha = LinhaProdutor(Nomes(), n.nota.field(u"CODIGO_EMPRESA"_s).value(), Campo(n.nota, "RAZAO_SOCIAL_EMPRESA"),
                                        Campo(n.nota, "SIF"));
    if (linha.isEmpty()) return f.linhaProdutor;
    // Without a piece width the line goes out whole, however long. For a form starting at 71 the
    // result is then 72, or 71 when there was nothing to print.
    if (!f.pedacosProdutor) {
        n.impressora.Imp(f.linhaProdutor, f.colunaProdutor, linha);
        return f.linhaProdutor + 1;
    }
    const QStringList pedacos = Pedacos(frame::JuntaLinhas(linha), *f.pedacosProdutor, 3);
    // A state of its own keeps the note's line counter untouched while the pieces are placed.
    EstadoNota estado;
    estado.inicia(f.linhaProdutor);
    ImprimePedacos(n.impressora, estado, pedacos, f.colunaProdutor);
    return pedacos.isEmpty() ? f.linhaProdutor : estado.linha + 1;
}

void ImprimeItensCanhoto(NotaImpressa& n, platform::Query& itens, const FormaDuvesca& f)
{
    // Read without a test: the caller checks that the form has this line before calling.
    int linha = *f.linhaItensCanhoto;
    EstadoNota estado;
    for (itens.first(); !itens.eof(); itens.next()) {
        // The line moves before the test on the product code, so a text row leaves a gap and each
        // product keeps the place it has in the item list. With a product, a text and a product
        // the first and third lines are used.
        ++linha;
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull()) continue;
        estado.linha = linha;
        ImprimeBloco(n.impressora, f.itemCanhoto, Contexto{itens, estado, n.notas.numero_nota_inicial});
    }
}

} // namespace

void ImprimeTitulos(NotaImpressa& n, platform::Query& fatura, int primeiraLinha, const std::vector<PosicaoTitulo>& posicoes)
{
    size_t i = 0;
    // Stops at whichever ends first, the titles or the positions of the form. Titles beyond the
    // last position are not printed and give no error.
    for (fatura.first(); !fatura.eof() && i < posicoes.size(); fatura.next(), ++i) {
        const PosicaoTitulo& p = posicoes[i];
        const int linha = primeiraLinha + p.linha;
        n.impressora.Imp(linha, p.numero, Campo(fatura, "NUMERO_TITULO"));
        n.impressora.Imp(linha, p.vencimento, Campo(fatura, "DATA_VENCIMENTO"));
        n.impressora.Imp(linha, p.valor,
                         frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor),
                                                                    fatura.field(u"VALOR"_s).asFloat()), 10));
    }
}

Conteudo PesoOuQuantidade()
{
    // The billing unit decides: where the item has one the quantity is printed, and where it is
    // null the net weight. An item with no billing unit, 3 pieces and 25 kilos shows 25 in this
    // cell.
    const Condicao porUnidade = [](const Contexto& c) { return !c.linha.field(u"CODIGO_UNIDADE_MEDIDA_FATURAM"_s).isNull(); };
    return quando(porUnidade, mascara("QUANTIDADE", "00#.###", retRec(7)), mascara("PESO_LIQUIDO", "#####.00", retRec(7)));
}

Conteudo Cortado(Conteudo conteudo, int n)
{
    // Cuts the finished text, so labels joined to a field count towards the limit, unlike a cut on
    // the field alone. A shorter text passes unchanged. The content is moved into the lambda
    // because the block keeps it after this call has ended.
    return [conteudo = std::move(conteudo), n](const Contexto& c) { return conteudo(c).left(n); };
}

// Prints one note on the form described by f, so a difference between forms belongs in that
// description and not here. The steps depend on each other: the SUFRAMA flag before the items, the
// items before the freight type and the price table, and the freight text before the totals.
void CorpoDuvesca(NotaImpressa& n, const FormaDuvesca& f)
{
    platform::Connection& banco = frame::Data_Base();
    n.Imprime(f.numero);
    n.Imprime(f.cabecalho);
    // Set before the items because it blanks their rate column. Further down it also decides
    // between the SUFRAMA line and the tax summary.
    n.estado.suframa = SuframaValida(n.nota.field(u"VALIDA_SUFRAMA"_s).asFloat() != 0, Campo(n.nota, "SUFRAMA"),
                                     n.nota.field(u"DATA_EMISSAO"_s).asDate(),
                                     n.nota.field(u"DATA_VALIDADE_SUFRAMA"_s).asDate());
    // The titles are renumbered to the form number before they print, in preview too.
    platform::Query& fatura = n.AbreFatura();
    // This line counts only on a form without the amount in words; otherwise it is replaced below.
    int linhaTitulos = f.linhaTitulos;
    if (f.extenso) {
        n.notas.extenso = invoicing::TF_Nota_Faturada::Extenso1(n.nota.field(u"VALOR_TOTAL"_s).asFloat());
        n.estado.linha = 25;
        ImprimePedacos(n.impressora, n.estado, Pedacos(n.notas.extenso, 80, 3), 14);
        linhaTitulos = n.estado.linha;
    }
    ImprimeTitulos(n, fatura, linhaTitulos, f.titulos);

    // This query stays in use to the end of the note: the freight type, the price table and the
    // stub's items read it again, so it must not be closed or bound anew in between.
    platform::Query& itens = n.AbreItens(n.notas.Q_Item_Nota_Frig);
    ImprimeItens(n, itens, f);
    n.ImprimeObservacoes(f.larguraObservacao, f.colunaObservacao);
    if (n.estado.linhasItens < 19) ++n.estado.linha;
    if (n.nota.field(u"FRETE"_s).asFloat() > 0) {
        // The clause counts as a row, so a note with 20 rows and freight reaches 21 and passes the
        // limit checked next.
        ++n.estado.linhasItens;
        n.Imprime(f.clausulaFrete);
    }
    // Only once the items area is on the page: a longer note is refused with its job.
    VerificaLimiteItens(n.estado, kLimiteItens);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' current (last) row: a text row has none, and no rule then.
    const platform::Query& frete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    // Stored before the totals print, as their freight cell reads it. Without a freight rule the
    // type goes in as 0.
    n.estado.textos.insert(u"FRETE"_s,
                           FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                         frete.isEmpty() ? 0 : frete.field(u"TIPO_FRETE"_s).asInteger(),
                                         n.nota.field(u"FRETE"_s).asFloat(), QString::fromUtf8(kValor)));
    n.Imprime(f.totais);
    n.Imprime(f.transportador);
    n.Imprime(f.volumes);
    n.Imprime(f.pedido);
    // The line returned is needed by the next step, where a form without a fixed SUFRAMA line uses
    // it.
    const int aposProdutor = ImprimeProdutor(n, f);

    // A SUFRAMA note gets neither the tax summary nor the price table. For the others both need a
    // customer state, and a note without one prints nothing in this place.
    if (n.estado.suframa) {
        // On the plants' forms the SUFRAMA line goes under the producer's pieces, never on them.
        n.impressora.Imp(f.linhaSuframa.value_or(aposProdutor), f.colunaSuframa,
                         u"CADASTRO SUFRAMA Nº "_s + Campo(n.nota, "SUFRAMA"));
    } else if (!Campo(n.nota, "UF_CLIENTE").isEmpty()) {
        // The summary is left out when the parameters hold a base percentage; the price table
        // below does not depend on it.
        if (parametros.field(u"PERCENTUAL_BASE"_s).asFloat() == 0) {
            n.estado.linha = f.linhaResumo;
            ImprimeResumoIcms(n.impressora, n.estado, n.AbreResumo(), f.resumo);
        }
        // No table for this form's label means that no prices are looked up and no grid is
        // printed.
        if (const std::optional<double> tabela = TabelaPauta(banco, f.etiqueta)) {
            const QHash<double, double> precos =
                PrecosPauta(banco, f.etiqueta, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat(), *tabela);
            ImprimePautaFiscal(n.impressora, itens, precos, f.pauta);
        }
    }

    // Outside the branches above, so the classification list prints with or without SUFRAMA.
    ImprimeClassificacoes(n.impressora,
                          ClassificacoesNota(banco, f.etiqueta, n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()), f.ncm);
    if (const std::optional<QString> motorista =
            MotoristaCarga(banco, f.etiqueta, n.nota.field(u"SEQUENCIAL_ROMANEIO"_s).value()))
        n.impressora.Imp(f.linhaMotorista, f.colunaMotorista, (u"Motorista: "_s + *motorista).left(f.corteMotorista));
    n.Imprime(f.canhoto);
    if (f.linhaItensCanhoto) ImprimeItensCanhoto(n, itens, f);
}

// Makes up to three runs, each with its own company filter. The filters do not overlap, so no note
// is printed by two of them: a selection with companies 2 and 4 prints the notes of 4 first and
// then those of 2 on the layout passed in.
void ImprimeComPlantas(invoicing::TF_Nota_Faturada& notas, const DescricaoLeiaute& leiaute, const CorpoLeiaute& corpo)
{
    // Each note on its own company's form: the plants' notes go to their forms first, the
    // others print on the layout's own. The browser's current row decides nothing (it once sent
    // the whole selection to the form of the note it stood on).
    const QList<int> empresas = EmpresasDaSelecao(frame::Data_Base());
    bool entregou = false;
    if (empresas.contains(4)) {
        // Printer settings and form description both come from the plant, so the layout and body
        // passed in play no part in this run.
        ImprimeNotas(notas, FormaIbiuna().leiaute, [](NotaImpressa& n) { CorpoDuvesca(n, FormaIbiuna().forma); },
                     FiltroEmpresas{FiltroEmpresas::Modo::Apenas, {4}});
        entregou = true;
    }
    if (empresas.contains(5)) {
        ImprimeNotas(notas, FormaItajai().leiaute, [](NotaImpressa& n) { CorpoDuvesca(n, FormaItajai().forma); },
                     FiltroEmpresas{FiltroEmpresas::Modo::Apenas, {5}});
        entregou = true;
    }
    const bool restam = std::any_of(empresas.begin(), empresas.end(), [](int e) { return e != 4 && e != 5; });
    if (!restam) {
        // When the plants' runs covered the whole selection the call ends in a silent abort
        // instead of a return: companies 4 and 5 alone abort here, while an empty selection simply
        // returns.
        if (entregou) platform::abortSilently();
        return;
    }
    // The exception list must name the same companies as the branches above. One missing here
    // would print its notes a second time, and one too many would leave them out.
    ImprimeNotas(notas, leiaute, corpo, FiltroEmpresas{FiltroEmpresas::Modo::Exceto, {4, 5}});
}

void ImpressaoNotaSaidaDuvesca(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeComPlantas(notas, kLeiaute, [](NotaImpressa& n) { CorpoDuvesca(n, kGenerica); });
}

void impressao_nota_saida_duvesca(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDuvesca(notas); }

} // namespace tulva::layouts::outgoing_notes
