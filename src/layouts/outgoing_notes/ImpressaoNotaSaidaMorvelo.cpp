// Morvelo's pre-printed outgoing note: one job after the browser's printer dialog, a page a note of
// 72 lines by 170 columns; the exit mark by the company's parameters, the items on one of two
// column sets, the promotional-discount subtotal, the ICMS summary or the transport-service
// lines, and the fixed texts and order lines at the foot.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaMorvelo.h"

#include "frame/Rotinas.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/ResumoIcms.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

namespace {

using namespace Qt::StringLiterals;

const char* const kValor = "###,###,##0.00";
const char* const kResumo = "#,###,##0.00";

bool juridica(const Contexto& x) { return x.linha.field(u"TIPO_PESSOA"_s).asString() == u"J"; }

// The exit mark, for IMPRIME_TIPO_NOTA 1 and 3.
const Bloco kMarcaSaida = {
    {8, 105, padrao, literal("XX")},
};

const Bloco kCabecalho = {
    {7,  148, expandido, numeroFormulario("000000")},
    {14, 5,   comp17, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 48,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {17, 5,   padrao, campo("NOME_CLIENTE")},
    {17, 115, padrao, documento("CGC_CLIENTE")},
    {17, 150, padrao, campo("DATA_EMISSAO")},
    {19, 5,   padrao, campo("ENDERECO_CLIENTE")},
    {19, 85,  padrao, campo("BAIRRO_CLIENTE")},
    {19, 128, padrao, campo("CEP_CLIENTE")},
    {19, 150, padrao, campo("DATA_SAIDA")},
    {21, 5,   padrao, campo("CIDADE_CLIENTE")},
    {21, 70,  padrao, campo("FONE_CLIENTE")},
    {21, 98,  padrao, campo("UF_CLIENTE")},
    {21, 120, padrao, quando(juridica, campo("INSCRICAO_ESTADUAL_CLIENTE"), literal("ISENTO"))},
    {24, 9,   padrao, texto("SELO_FISCAL")},
    {26, 65,  padrao, literal("NCM")},
};

// The columns of an item row both sets share; then the set of IMPRIME_IPI_NOTA 1 (the IPI rate
// and value at the right) or the other.
const Bloco kItem = {
    {item, 5,  padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 15, padrao, campo("DESCRICAO", corte(40))},
    {item, 60, padrao, campo("CODIGO_NCM", alinhaDireita(8))},
};
const Bloco kItemComIpi = {
    {item, 70,  padrao, mascara("PESO_LIQUIDO", "#,###,###.000", retRec(12))},
    {item, 86,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 92,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 95,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 103, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 127, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 142, padrao, mascara("ALIQUOTA_ICMS", "##0.00")},
    {item, 148, padrao, mascara("ALIQUOTA_IPI", "##0.00")},
    {item, 154, padrao, mascara("VALOR_IPI", "##0.00", retRec(8))},
};
const Bloco kItemSemIpi = {
    {item, 77,  padrao, mascara("PESO_LIQUIDO", "#,###,###.000", retRec(12))},
    {item, 92,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 97,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 105, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 121, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 147, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 159, padrao, mascara("ALIQUOTA_ICMS", "##0.00")},
};
constexpr int kLinhaItens = 28;

// The promotional-discount subtotal, four lines from its first.
const Bloco kPromocional[] = {
    {{item, 121, padrao, literal("SUBTOTAL.........: ")}, {item, 147, padrao, mascara("TOTAL_PRODUTOS", kValor, retRec(10))}},
    {{item, 121, padrao, literal("DESCONTO (") + mascara("DESCONTO_PROMOCIONAL", "##0.00") + literal("%) :")},
     {item, 147, padrao, texto("VALOR_DESCONTO")}},
    {{item, 147, padrao, literal("................. ")}},
    {{item, 121, padrao, literal("VALOR TOTAL......: ")}, {item, 147, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))}},
};

// The form's line for a block under the items by their count (fewer than ten, exactly ten: the
// current line, eleven or twelve, more than twelve), never above the current line: a block of a
// long note goes below its last item (or the block above it) instead of over them.
struct LinhaAposItens {
    int menosDeDez, onzeOuDoze, maisDeDoze;
    int linha(int itens, int atual) const
    {
        const int doForm = itens < 10 ? menosDeDez : itens == 10 ? atual : itens <= 12 ? onzeOuDoze : maisDeDoze;
        return std::max(doForm, atual);
    }
};
constexpr LinhaAposItens kInicioPromocional = {35, 36, 37};
constexpr LinhaAposItens kInicioObservacoes = {39, 39, 41};

const Bloco kTotais = {
    {43, 45,  padrao, campo("OBSERVACOES")},
    {45, 26,  padrao, texto("BASE_ICMS")},
    {45, 60,  padrao, texto("IMPOSTO_ICMS")},
    {45, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {45, 120, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {45, 148, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {47, 26,  padrao, texto("FRETE")},
    {47, 60,  padrao, literal("0,00")},
    {47, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {47, 120, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {47, 148, padrao, mascara("VALOR_TOTAL", kValor)},
    {50, 9,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {50, 94,  padrao, campo("TIPO_FRETE")},
    {50, 103, comp12, campo("PLACA_VEICULO")},
    {50, 138, padrao, campo("CGC_TRANSPORTADORA")},
    {52, 9,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {52, 79,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {52, 124, padrao, campo("UF_TRANSPORTADORA")},
    {52, 138, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {54, 20,  padrao, campo("QUANTIDADE_VOLUMES")},
    {54, 34,  padrao, texto("ESPECIE_VOLUMES")},
    {54, 130, padrao, mascara("PESO_BRUTO", "###.000")},
    {54, 152, padrao, texto("PESO_LIQUIDO")},
};
// With IMPRIME_IPI_NOTA 1 the substitution ICMS and the IPI total four columns to the left.
const Bloco kTotaisComIpi = kTotais.trocando({
    {45, 120, padrao, {}},
    {45, 116, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", kValor)},
    {47, 120, padrao, {}},
    {47, 116, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
});

// The ICMS summary by CFOP from line 57: its heading, then a row a line; the base printed or not
// as the category's freight asks (BASE_RESUMO), and the freight's line after the rows.
constexpr int kLinhaResumo = 57;
const Bloco kCabecalhoResumo = {
    {kLinhaResumo, 10, padrao, literal("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota")},
};
bool imprimeBase(const Contexto& x) { return x.estado.textos.value(u"BASE_RESUMO"_s) == u"S"; }
const Bloco kResumoLinha = {
    {item, 10, padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 19, padrao, quando(imprimeBase, mascara("BASE_CALCULO", kResumo, alinhaDireita(12)))},
    {item, 32, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 57, padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 74, padrao, mascara("ALIQUOTA", "##0.00")},
};
const Bloco kResumoFrete = {
    {item, 10, padrao, literal("Base Cálculo FRETE:")},
    {item, 30, padrao, mascara("FRETE", "##,##0.00", alinhaDireita(9))},
    {item, 42, padrao, literal("Valor ICMS Frete:")},
    {item, 58, padrao, mascara("ICMS_FRETE", "##,##0.00", alinhaDireita(9))},
    {item, 67, padrao, literal(" Aliq:")},
    {item, 74, padrao, mascara("ALIQUOTA_FRETE", "##0.00")},
};

// The ICMS retained on the transport service: the service's value, and between two states the
// base and the ICMS to retain.
const Bloco kServicoTransporte = {
    {57, 10, padrao, literal("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
    {58, 10, padrao, literal("VALOR DA PRESTACAO R$        ") + mascara("VALOR_PRESTACAO", kResumo, alinhaDireita(12))},
};
const Bloco kServicoTransporteInterestadual = {
    {57, 10, padrao, literal("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")},
    {58, 10, padrao, literal("VALOR DA PRESTACAO R$        ") + mascara("VALOR_PRESTACAO", kResumo, alinhaDireita(12))},
    {59, 10, padrao, literal("BASE DE CALCULO    R$        ") + mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {60, 10, padrao, literal("ICMS A SER RETIDO  R$        ") + mascara("ICMS_RETIDO", kResumo, alinhaDireita(12))},
};

// The base of the ICMS retained on a note of company 6, when its ICMS lines debit any (the derived
// table named, as PostgreSQL asks).
const char* const kBaseRetido = "SELECT *"
                                "  FROM(SELECT SUM(base_calculo) base_calculo,"
                                "              SUM(t.imposto_debitado) imposto_debitado"
                                "         FROM tulva_mat.nota_saida n,"
                                "              tulva_fis.tributacao_saida t"
                                "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida"
                                "          AND t.codigo_tipo_imposto   = 1"
                                "          AND n.codigo_empresa        = 6"
                                "          AND n.sequencial_nota_saida = :sequencial_nota_saida"
                                ") retido WHERE imposto_debitado > 0";

const char* const kSoap[] = {
    "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS",
    "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278",
    "DO RICMS.",
};

const Bloco kPedido = {
    {item, 10, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
    {item, 33, padrao, literal(" - ") + campo("SEQUENCIAL_REGIAO_VENDA")},
    {item, 38, padrao, literal(" - ") + campo("DATA_PEDIDO")},
};
const Bloco kPedidoEmpresa60 = {
    {69, 115, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};
const Bloco kNumeroRodape = {
    {68, 107, expandido, numeroFormulario("000000")},
};

const DescricaoLeiaute kLeiaute = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    // The form's design page, set again so that a form printed before on the same browser does not
    // leave its own.
    .geometria = {72, 170, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true, std::nullopt},
    .trabalho = Trabalho::UmParaTodos,
    .dialogo = Dialogo::PrintDialog,
    .cancelamento = Cancelamento::Encerra,
    .gravacao = Gravacao::AtualizaNotaC,
    .gravaImpressa = true,
};

QString Campo(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asString(); }
double Numero(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asFloat(); }

// The ICMS block from line 57 by the parameters' freight base percentage; the current line left
// on its last line (56 when nothing prints).
void ImprimeBlocoIcms(NotaImpressa& n, const platform::Query& parametros, const platform::Query& regraFrete,
                      const platform::Query& empresa)
{
    const platform::Query& nota = n.nota;
    const double percentualBase = Numero(parametros, "PERCENTUAL_BASE");
    const bool imprimeFreteNota = Numero(parametros, "IMPRIME_FRETE_NOTA") == 1;
    const bool serosa = Numero(nota, "CATEGORIA_SEROSA") == 1;
    const FreteResumo frete{Numero(nota, "FRETE"), regraFrete.isEmpty() ? 0 : Numero(regraFrete, "ALIQUOTA_ICMS")};
    n.estado.linha = kLinhaResumo - 1;
    if (percentualBase == 0) {
        n.Imprime(kCabecalhoResumo);
        n.estado.linha = kLinhaResumo;
        platform::Query& resumo = n.AbreResumo();
        if (!imprimeFreteNota && !serosa) {
            n.estado.textos.insert(u"BASE_RESUMO"_s, u"S"_s);
            ImprimeResumoIcms(n.impressora, n.estado, resumo, kResumoLinha);
            return;
        }
        // The freight on the note: by the category's CALCULA_ICMS_SOBRE_FRETE, 1 deducts the
        // freight's ICMS from the tax (and the freight from the base), 0 deducts nothing, any other
        // value both; the base shows only for a "serosa" category, except under the last rule.
        const QVariant calcula = nota.field(u"CALCULA_ICMS_SOBRE_FRETE"_s).value();
        const bool um = !calcula.isNull() && calcula.toDouble() == 1;
        const bool zero = !calcula.isNull() && calcula.toDouble() == 0;
        n.estado.textos.insert(u"BASE_RESUMO"_s, (um || zero) && !serosa ? QString() : u"S"_s);
        ImprimeResumoIcmsSemFrete(n.impressora, n.estado, resumo, kResumoLinha, kResumoFrete, frete,
                                  DeducaoFrete{.base = !zero, .imposto = !zero});
    } else if (percentualBase > 0 && imprimeFreteNota) {
        const bool interestadual = Campo(empresa, "UF_EMPRESA") != Campo(empresa, "UF_NOTA");
        ImprimeServicoTransporte(n.impressora, n.estado, interestadual ? kServicoTransporteInterestadual : kServicoTransporte,
                                 frete, percentualBase);
        n.estado.linha = interestadual ? 61 : 59;
        // The firm responsible for the freight's ICMS (a deployed setting) unless the note's own
        // freight is FOB ("F", printed as 2).
        const bool fob = Campo(nota, "TIPO_FRETE") == u"2";
        n.impressora.Imp(n.estado.linha, 10,
                         u"RESPONSAVEL PELO ICMS - "_s
                             + (fob ? u" "_s : platform::setting(u"nota_saida_morvelo/responsavel_icms_frete"_s)));
    }
}

void CorpoMorvelo(NotaImpressa& n)
{
    platform::Connection& banco = frame::Data_Base();
    const platform::Query& nota = n.nota;
    auto& textos = n.estado.textos;
    // The parameters as they are open: as the browser opened them for the first note, for the
    // session's company from then on (each note reopens them before its totals).
    const platform::Query& aberto = *n.notas.Q_Parametros;
    const bool temParametros = aberto.active() && !aberto.isEmpty();
    const double tipoNota = temParametros ? Numero(aberto, "IMPRIME_TIPO_NOTA") : 0;
    const bool comIpi = temParametros && Numero(aberto, "IMPRIME_IPI_NOTA") == 1;
    if (temParametros && Numero(aberto, "UTILIZA_SELO_FISCAL") == 1)
        textos.insert(u"SELO_FISCAL"_s, u"ESTA NF ACOMPANHA SELO FISCAL N. "_s + Campo(nota, "SELO_FISCAL"));
    if (tipoNota == 1 || tipoNota == 3) n.Imprime(kMarcaSaida);
    n.Imprime(kCabecalho);

    const bool metodoC = n.calculoFaturamento == u"METODO_C" || n.calculoFaturamento == u"METODO_F";
    platform::Query& itens = n.AbreItens(metodoC ? n.notas.Q_Item_Nota_MetodoC : nullptr);
    n.estado.linha = kLinhaItens;
    int quantos = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        n.Imprime(kItem, itens);
        n.Imprime(comIpi ? kItemComIpi : kItemSemIpi, itens);
        ++n.estado.linha;
        ++quantos;
    }

    const double desconto = Numero(nota, "DESCONTO_PROMOCIONAL");
    if (desconto > 0) {
        n.estado.linha = kInicioPromocional.linha(quantos, n.estado.linha);
        textos.insert(u"VALOR_DESCONTO"_s,
                      PreencheBrancos(platform::formatFloat(QString::fromUtf8(kValor), Numero(nota, "TOTAL_PRODUTOS") * desconto / 100), 10));
        for (const Bloco& linha : kPromocional) {
            n.Imprime(linha);
            ++n.estado.linha;
        }
    }
    n.estado.linha = kInicioObservacoes.linha(quantos, n.estado.linha);
    ImprimeObservacao(n.impressora, n.estado, Campo(nota, "OBSERVACOES_CORPO"), 150, 9);
    n.ImprimeObservacoes(139, 9);

    const platform::Query& parametros = n.AbreParametros();
    // The freight type of the items' last row.
    const platform::Query& regraFrete = n.AbreFrete(itens.isEmpty() ? QString() : Campo(itens, "TIPO_FRETE"));
    const platform::Query& peso = n.AbrePesoNota();
    platform::Query& empresa = *n.notas.Q_PesquisaEmpresa;
    empresa.close();
    empresa.bind(u"codigo_empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value());
    empresa.bind(u"sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    empresa.open();

    const QString valor = QString::fromUtf8(kValor);
    const bool soap = frame::RamoAtividadeEmpresa(banco, Numero(nota, "CODIGO_EMPRESA")) == u"SOAP";
    const bool semIcmsProprio = Numero(nota, "BASE_ICMS_SUBSTITUICAO") > 0 && !soap;
    textos.insert(u"BASE_ICMS"_s, semIcmsProprio ? u"0,00"_s : platform::formatFloat(valor, Numero(nota, "BASE_ICMS")));
    textos.insert(u"IMPOSTO_ICMS"_s, !semIcmsProprio && Numero(nota, "DESTACA_ICMS") == 1
                                         ? platform::formatFloat(valor, Numero(nota, "IMPOSTO_ICMS"))
                                         : u"0,00"_s);
    textos.insert(u"FRETE"_s, Numero(nota, "CATEGORIA_SEROSA") == 1 ? platform::formatFloat(valor, Numero(nota, "FRETE")) : u"0,00"_s);
    const QString especie = Campo(nota, "ESPECIE_VOLUMES");
    textos.insert(u"ESPECIE_VOLUMES"_s, especie.trimmed().isEmpty() ? u"DIVERSOS"_s : especie);
    const double pesoItens = peso.isEmpty() ? 0 : Numero(peso, "PESO_LIQUIDO");
    textos.insert(u"PESO_LIQUIDO"_s, platform::formatFloat(u"###.000"_s, pesoItens > 0 ? pesoItens : Numero(nota, "PESO_LIQUIDO")));
    n.Imprime(comIpi ? kTotaisComIpi : kTotais);

    ImprimeBlocoIcms(n, parametros, regraFrete, empresa);

    const platform::Result retido = banco.exec(QString::fromUtf8(kBaseRetido),
                                               {{u"sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    if (retido.rowCount() > 0)
        n.impressora.Imp(++n.estado.linha, 10,
                         u"BASE ICMS(R$ "_s + platform::formatFloat(u"##,###,##0.00"_s, retido.value(0, u"base_calculo"_s).toDouble()) + u")"_s);
    if (soap)
        for (const char* linha : kSoap) n.impressora.Imp(++n.estado.linha, 10, QString::fromUtf8(linha));
    n.impressora.Imp(++n.estado.linha, 10, u"FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."_s);
    ++n.estado.linha;
    n.Imprime(kPedido);
    if (Numero(nota, "CODIGO_EMPRESA") == 60) n.Imprime(kPedidoEmpresa60);
    n.Imprime(kNumeroRodape);
}

} // namespace

void ImpressaoNotaSaidaMorvelo(invoicing::TF_Nota_Faturada& notas) { ImprimeNotas(notas, kLeiaute, CorpoMorvelo); }

void impressao_nota_saida_morvelo(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaMorvelo(notas); }

} // namespace tulva::layouts::outgoing_notes
