// Coribanta's pre-printed outgoing note: one job after the browser's printer dialog, a page a
// note of 66 lines by 166 columns at 12 cpi, everything in the default font; items without a row
// limit, the observations wrapped to 61 columns, the state registration formatted by the
// database, and the ICMS summary or the transport-service lines under the totals.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaCoribanta.h"

#include "frame/Rotinas.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/ObservacoesQuebradas.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";

const Bloco kNumero = {
    {2, 61, padrao, literal("XX")},
    {2, 88, padrao, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {7,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(28))},
    {7,  31, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,  padrao, campo("NOME_ENTIDADE_CLIENTE")},
    {10, 62, padrao, documento("CGC_CLIENTE")},
    {10, 86, padrao, campo("DATA_EMISSAO")},
    {12, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {12, 53, padrao, campo("BAIRRO_CLIENTE")},
    {12, 73, padrao, campo("CEP_CLIENTE")},
    {12, 86, padrao, campo("DATA_SAIDA")},
    {14, 2,  padrao, campo("CIDADE_CLIENTE")},
    {14, 37, padrao, campo("FONE_CLIENTE")},
    {14, 57, padrao, campo("UF_CLIENTE")},
    {14, 62, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // formatted by the database
    {15, 10, padrao, texto("SELO_FISCAL")},
};

const Bloco kItem = {
    {item, 1,  padrao, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
    {item, 7,  padrao, campo("DESCRICAO", corte(40))},
    {item, 51, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 57, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(6))},
    {item, 72, padrao, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 94, padrao, mascara("ALIQUOTA_ICMS", "#0")},
};

const Bloco kObservacaoNota = {
    {38, 40, padrao, campo("OBSERVACOES")},
};

const Bloco kTotais = {
    {40, 14, padrao, mascara("BASE_ICMS", kValor)},
    {40, 30, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {40, 55, padrao, literal("0,00")},
    {40, 70, padrao, literal("0,00")},
    {40, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {42, 14, padrao, texto("FRETE")},   // FreteImpresso
    {42, 30, padrao, literal("0,00")},
    {42, 55, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {42, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {42, 82, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {45, 2,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {45, 57, padrao, campo("TIPO_FRETE")},
    {45, 59, padrao, campo("PLACA_VEICULO")},
    {45, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {47, 2,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {47, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {47, 70, padrao, campo("UF_TRANSPORTADORA")},
    {47, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

const Bloco kVolumes = {
    {49, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {49, 20, padrao, texto("ESPECIE_VOLUMES")},   // "DIVERSOS" by the last item's quantity
    {49, 67, padrao, mascara("PESO_BRUTO", "###.000")},
};

// From Q_PesoNota.
const Bloco kPesoNota = {
    {49, 84, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kRodape = {
    {51, 20, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

// The ICMS summary from line 52: its heading, then a row a line.
const Bloco kCabecalhoResumo = {
    {52, 2, padrao, literal("Nat Op Base Calc ICMS  Valor do ICMS Aliq")},
};
const Bloco kResumoLinha = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 10, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 25, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 39, padrao, mascara("ALIQUOTA", "##0.00")},
};
// With the freight deducted (ImprimeResumoIcmsSemFrete: BASE_CALCULO and IMPOSTO_DEBITADO read
// less the freight and its ICMS), then the freight's line.
const Bloco kResumoSemFreteLinha = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 11, padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 24, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 49, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 66, padrao, mascara("ALIQUOTA", "##0.00")},
};
const Bloco kResumoFrete = {
    {item, 2,  padrao, literal("Base de Cálculo do Frete: ")},
    {item, 31, padrao, mascara("FRETE", kResumo, alinhaDireita(12))},
    {item, 57, padrao, literal("ICMS Frete: ")},
    {item, 66, padrao, mascara("ICMS_FRETE", kResumo, alinhaDireita(12))},
};
// A freight base percentage: the ICMS retained on the transport service.
const Bloco kServicoTransporte = {
    {52, 2, padrao, literal("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
    {53, 5, padrao, literal("VALOR DA PRESTACAO R$        ") + mascara("VALOR_PRESTACAO", kResumo, alinhaDireita(12))},
    {54, 5, padrao, literal("BASE DE CALCULO    R$        ") + mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {55, 5, padrao, literal("ICMS A SER RETIDO  R$        ") + mascara("ICMS_RETIDO", kResumo, alinhaDireita(12))},
};
constexpr int kLinhaResumo = 52;

const Bloco kCanhoto = {
    {61, 86, padrao, numeroFormulario("000000")},
    {63, 20, padrao, campo("NOME_CLIENTE")},
    {63, 75, padrao, literal("R$ ") + mascara("VALOR_TOTAL", kValor)},
};

constexpr int kLinhaItens = 23;
const InicioObservacoes kInicioObservacoes = {34, 35, 36};
const Quebra kObservacoes = {61, 11, padrao, Aspas::Inteiras};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::PrintDialog,
    .cancelamento = Cancelamento::Encerra,
    .gravacao = Gravacao::AtualizaNota,
    .gravaImpressa = true,
};

void CorpoCoribanta(NotaImpressa& n, InscricaoFormatada& inscricao)
{
    platform::Query& nota = n.nota;
    auto& textos = n.estado.textos;
    textos.insert(u"INSCRICAO_ESTADUAL_CLIENTE"_s,
                  inscricao(nota.field(u"INSCRICAO_ESTADUAL_CLIENTE"_s).value(), nota.field(u"TIPO_PESSOA"_s).value(),
                            nota.field(u"UF_CLIENTE"_s).value()));
    // The fiscal seal by the company's parameters as the browser left them open.
    const platform::Query& aberto = *n.notas.Q_Parametros;
    if (aberto.active() && !aberto.isEmpty() && aberto.field(u"UTILIZA_SELO_FISCAL"_s).asFloat() == 1)
        textos.insert(u"SELO_FISCAL"_s, u"ESTA NF ACOMPANHA SELO FISCAL N. "_s + nota.field(u"SELO_FISCAL"_s).asString());
    n.Imprime(kNumero);
    n.Imprime(kCabecalho);

    platform::Query& itens = n.AbreItens(n.calculoFaturamento == u"METODO_J" ? n.notas.Q_Item_Nota_MetodoC : nullptr);
    n.estado.linha = kLinhaItens;
    for (itens.first(); !itens.eof(); itens.next()) {
        n.Imprime(kItem, itens);
        ++n.estado.linha;
        ++n.estado.linhasItens;
        ++n.estado.produtos;
    }
    n.estado.linha = kInicioObservacoes.linha(n.estado.linhasItens, n.estado.linha);

    platform::Query& observacoes = n.AbreObservacoes();
    ImprimeQuebrado(n.impressora, n.estado, nota.field(u"OBSERVACOES_CORPO"_s).asString(), kObservacoes);
    for (observacoes.first(); !observacoes.eof(); observacoes.next())
        ImprimeQuebrado(n.impressora, n.estado, observacoes.field(u"OBSERVACAO"_s).asString(), kObservacoes);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type and the quantity of the items' current (last) row.
    const bool semItens = itens.isEmpty();
    const platform::Query& regraFrete = n.AbreFrete(semItens ? QString() : itens.field(u"TIPO_FRETE"_s).asString());
    const platform::Query& peso = n.AbrePesoNota();
    const bool imprimeFrete = parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() == 1;
    const FreteResumo frete{nota.field(u"FRETE"_s).asFloat(),
                            regraFrete.isEmpty() ? 0 : regraFrete.field(u"ALIQUOTA_ICMS"_s).asFloat()};
    textos.insert(u"FRETE"_s, FreteImpresso(parametros.field(u"IMPRIME_FRETE_NOTA"_s).asFloat() != 0,
                                            regraFrete.isEmpty() ? 0 : regraFrete.field(u"TIPO_FRETE"_s).asInteger(),
                                            frete.frete, QString::fromUtf8(kValor)));
    const bool diversos = !semItens && itens.field(u"QUANTIDADE"_s).asFloat() > 1;
    textos.insert(u"ESPECIE_VOLUMES"_s, diversos ? u"DIVERSOS"_s : nota.field(u"ESPECIE_VOLUMES"_s).asString());
    n.Imprime(kObservacaoNota);
    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    n.Imprime(kVolumes);
    n.Imprime(kPesoNota, peso);
    n.Imprime(kRodape);

    // The ICMS block: the summary by CFOP when the company gives no freight base percentage; with
    // one above 0, the transport-service lines when it prints the freight; else nothing.
    const double percentualBase = parametros.field(u"PERCENTUAL_BASE"_s).asFloat();
    if (percentualBase == 0) {
        n.Imprime(kCabecalhoResumo);
        n.estado.linha = kLinhaResumo;
        platform::Query& resumo = n.AbreResumo();
        if (imprimeFrete)
            ImprimeResumoIcmsSemFrete(n.impressora, n.estado, resumo, kResumoSemFreteLinha, kResumoFrete, frete);
        else
            ImprimeResumoIcms(n.impressora, n.estado, resumo, kResumoLinha);
    } else if (percentualBase > 0 && imprimeFrete) {
        ImprimeServicoTransporte(n.impressora, n.estado, kServicoTransporte, frete, percentualBase);
    }

    n.Imprime(kCanhoto);
}

} // namespace

void ImpressaoNotaSaidaCoribanta(invoicing::TF_Nota_Faturada& notas)
{
    InscricaoFormatada inscricao(frame::Data_Base());
    ImprimeNotas(notas, kLeiaute, [&](NotaImpressa& n) { CorpoCoribanta(n, inscricao); });
}

void impressao_nota_saida_coribanta(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaCoribanta(notas); }

} // namespace tulva::layouts::outgoing_notes
