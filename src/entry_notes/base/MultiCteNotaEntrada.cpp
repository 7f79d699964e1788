#include "entry_notes/base/MultiCteNotaEntrada.h"

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

int CategoriaMultiCte(const SituacaoMultiCte& s)
{
    return s.complementar ? s.parametros.categoriaComplementar : s.parametros.categoria;
}

QString RecusaMultiCte(const SituacaoMultiCte& s)
{
    if (!s.impostoAutomaticoAtivo)
        return u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s;
    if (s.inicioImpostoAutomatico.isValid() && s.emissao < s.inicioImpostoAutomatico)
        return u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s;
    if (CategoriaMultiCte(s) == 0)
        return u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
               "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s;
    if (s.parametros.contaContabil == 0)
        return u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
               "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."_s;
    if (s.parametros.possuiCentroCusto == 1 && s.parametros.objetoCusto == 0)
        return u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
               "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s;
    return {};
}

void GravaLogErroMultiCTE(platform::Connection& banco, const QString& tipo, const QString& protocolo, const QString& texto)
{
    const bool complementar = tipo.toUpper() == u"MULTICTE COMPLEMENTAR"_s;
    const QString sql = complementar
                            ? u"UPDATE tulva_ven.multicte_complementar SET cte_log_erros = :CTE_LOG_ERROS"
                              " WHERE protocolo_integracao = :PROTOCOLO_INTEGRACAO"_s
                            : u"UPDATE tulva_ven.item_multicte SET cte_log_erros = :CTE_LOG_ERROS"
                              " WHERE protocolo_integracao = :PROTOCOLO_INTEGRACAO"_s;
    platform::Transaction unidade(banco);
    banco.execute(sql, {{u"CTE_LOG_ERROS"_s, texto.isEmpty() ? QVariant() : QVariant(texto)},
                        {u"PROTOCOLO_INTEGRACAO"_s, protocolo}});
    unidade.commit();
}

ImportacaoCTeMultiCte& SlotImportacaoCTeMultiCte()
{
    static ImportacaoCTeMultiCte importacao;
    return importacao;
}

bool ImportaCTeMultiCte(platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                        const ParametrosMultiCte& parametros, QWidget* dono)
{
    const ImportacaoCTeMultiCte& importacao = SlotImportacaoCTeMultiCte();
    if (!importacao) throw platform::Error(QString::fromUtf8(kImportacaoIndisponivel));
    return importacao(banco, empresa, linha, categoria, parametros, dono);
}

} // namespace tulva::entry_notes
