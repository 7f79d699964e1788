// The detail window's field rules: identity fields, the lower panel, the editing switch's tabs
// and the lookup keys.
#include "entry_notes/detail/RegrasCamposDetalhe.h"

#include "platform/Error.h"

#include <Qt>

#include <cmath>

namespace tulva::entry_notes::detail {

CamposIdentidade HabilitaDesabilitaCampos(bool possuiItensOuTitulos, bool categoriaHabilitada)
{
    // Items and payables were computed from the identity (supplier, dates, currency): once they
    // exist, it no longer changes.
    if (possuiItensOuTitulos) return {false, false, true};
    return {true, categoriaHabilitada, false};
}

bool ExibePageControlInferior(bool transporte, bool contabil, bool energia)
{
    return transporte || contabil || energia;
}

bool AbaSegueEdicaoNota(const QString& nomeAba)
{
    return nomeAba != QLatin1String("TabSheetConferencia") && nomeAba != QLatin1String("tbsDivergenciaCompra")
        && nomeAba != QLatin1String("TabSheetItens");
}

bool EdicaoNotaLigada(const QString& situacaoNota)
{
    return situacaoNota != QLatin1String("O");
}

const std::vector<TeclaPesquisa>& TeclasPesquisa()
{
    static const std::vector<TeclaPesquisa> teclas = {
        {"DBEdit5", "CODIGO_EMPRESA", "b_empresa"},
        {"DBEdit1", "CODIGO_FORNECEDOR", "b_fornecedor"},
        {"DBEdtCNPJPessoa", "CGC_FORNECEDOR", "b_fornecedor"},
        {"DBEdit28", "SEQUENCIAL_CATEGORIA_ENTRADA", "b_categoria"},
        {"DBEdit31", "CODIGO_INDICE", "b_moeda"},
        {"DBEdit11", "CODIGO_FUNCIONARIO", "b_solicitante"},
        {"DBEdit13", "SEQUENCIAL_TRANSPORTADORA", "b_transportadora"},
        {"DBEdit17", "CODIGO_MODALIDADE_TRANSPORTE", "b_modalidade"},
        {"DBEdit32", "ID_PROPRIEDADE_RURAL", "b_propriedade"},
        {"DBEdit19", "ORIGEM_FRETE", "btnCidadeOrigem"},
        {"DBEdit22", "DESTINO_FRETE", "btnCidadeDestino"},
        {"DBE_ComissaoEntidade", "ID_CONTA_CORRENTE_ENTIDADE", "b_comissaoentidade"},
        {"DBEdit23", "CODIGO_EMPENHO", "b_empenho"},
        {"DBEdit24", "CODIGO_OBJETO_CUSTO", "b_objeto_custo"},
        {"dbNFOrigem", "NOTA_COMPLEMENTO", "b_NF_Origem"},
        {"edtContrato", "ID_CONTRATO", "btnContrato"},
        {"edtParcela", "NUMERO_TITULO", "btnParcela"},
        {"DBContaCorrente", "ID_CONTA_CORRENTE_AGENTE", "SbtContaCorrente"},
    };
    return teclas;
}

QString BotaoDaTecla(const QString& campo, int teclaQt, bool botaoHabilitado)
{
    if (teclaQt != Qt::Key_F3 || !botaoHabilitado) return {};
    for (const TeclaPesquisa& t : TeclasPesquisa())
        if (campo == QLatin1String(t.campo)) return QString::fromLatin1(t.botao);
    return {};
}

DocumentosRelacionados RegraDocumentosRelacionados(bool possuiDocumentos, const QString& tipo, int rateioManual,
                                                   const QString& situacao)
{
    DocumentosRelacionados r;
    if (possuiDocumentos) {
        r.tipoHabilitado = r.rateioHabilitado = false;
    } else {
        r.rateioVisivel = r.rateioHabilitado = tipo == QLatin1String("NE");
    }
    r.colunaRateio = rateioManual != 0;
    r.aba = situacao != QLatin1String("F") && situacao != QLatin1String("C");
    return r;
}

bool ExibeConsultaChaveAcesso(bool consultaAtiva, bool chaveHabilitada, bool inserindo, bool importada)
{
    return consultaAtiva && chaveHabilitada && inserindo && !importada;
}

double ValorTotalNota(const ValoresNota& v)
{
    const auto centavos = [](const QVariant& valor, const char* nome) -> qint64 {
        if (valor.isNull() || !valor.isValid()) return 0;
        bool ok = false;
        const double d = valor.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) > 1e13)
            throw platform::Error(QStringLiteral("Valor inválido em %1: %2").arg(QString::fromLatin1(nome), valor.toString()));
        return std::llround(d * 100);
    };
    const qint64 total = centavos(v.produtos, "Valor Produtos") - centavos(v.descontos, "Descontos") + centavos(v.frete, "Frete")
                         + centavos(v.despesas, "Despesas Acessórias") + centavos(v.ipi, "Valor IPI")
                         + centavos(v.substituicao, "ICMS ST") + centavos(v.servico, "Valor Serviço");
    return double(total) / 100;
}

} // namespace tulva::entry_notes::detail
