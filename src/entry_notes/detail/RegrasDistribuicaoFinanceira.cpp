// The note's financial distribution as rules over data: the rights, the cost-system date, the
// line's ordered checks and the payables' commands.
#include "entry_notes/detail/RegrasDistribuicaoFinanceira.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

frame::Recusa Recusa(const QString& texto, QMessageBox::Icon tipo, const char* campo = nullptr)
{
    frame::Recusa r;
    r.texto = texto;
    r.tipo = tipo;
    if (campo) r.campo = QString::fromLatin1(campo);
    return r;
}

std::optional<frame::Recusa> ConferePermissao(const FatosLinhaDistribuicao& f)
{
    if (f.codigoEmpenho.isEmpty() || !f.temObjeto || f.objetoEmpenhoPermitido) return std::nullopt;
    if (!f.unificado)
        return Recusa(u"Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"_s, QMessageBox::Warning,
                      kCampoObjetoCustoCusto);
    // Under the unified chart an account that admits one object or none fixes it itself.
    if (f.possuiObjetoCustoAnterior > 1)
        return Recusa(u"Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"_s,
                      QMessageBox::Warning, kCampoObjetoCustoCusto);
    return std::nullopt;
}

std::optional<frame::Recusa> ConfereGrupoEmpenho(const FatosLinhaDistribuicao& f)
{
    if (f.codigoEmpenho.isEmpty() || f.tipoGrupoEmpenho == u"D"_s || f.tipoGrupoEmpenho == u"I"_s) return std::nullopt;
    return Recusa(u"O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"_s,
                  QMessageBox::Critical);
}

std::optional<frame::Recusa> ConfereConta(const FatosLinhaDistribuicao& f)
{
    if (f.conta.isEmpty()) return std::nullopt;
    if (!f.contaEncontrada) return Recusa(u"Conta Contábil inválida !"_s, QMessageBox::Critical, kCampoContaCusto);
    if (f.contaComFilhos) return Recusa(u"Conta Contábil não é do último nível !"_s, QMessageBox::Critical, kCampoContaCusto);
    return std::nullopt;
}

std::optional<frame::Recusa> ConfereObjetoDaConta(const FatosLinhaDistribuicao& f)
{
    if (!f.unificado || f.possuiObjetoCusto < 1 || f.objetoDaConta) return std::nullopt;
    return Recusa(u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s,
                  QMessageBox::Critical);
}

std::optional<frame::Recusa> ConfereCentroCusto(const FatosLinhaDistribuicao& f)
{
    if (!f.unificado || f.possuiCentroCusto != 0 || !f.temObjeto) return std::nullopt;
    return Recusa(u"Objeto de Custo não Permitido! A Conta Contábil "_s + f.codigoEmpenho
                      + u" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"_s,
                  QMessageBox::Critical);
}

std::optional<frame::Recusa> ConfereEmpenhoFinanceiro(const FatosLinhaDistribuicao& f)
{
    if (!f.unificado || f.codigoEmpenho.isEmpty() || f.empenhoFinanceiro) return std::nullopt;
    return Recusa(u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                  u"É necessário configurá-la no cadastro de Plano de Contas! "_s,
                  QMessageBox::Critical);
}

bool Aprovado(const TituloDistribuicao& t)
{
    return (t.situacaoAprovacao == u"A"_s || t.situacaoAprovacao == u"V"_s) && t.origem != u"P"_s;
}

} // namespace

std::optional<frame::Recusa> RecusaDataSistemaCusto(const std::optional<QDate>& dataSistemaCusto,
                                                    const std::optional<QDate>& dataEntrada)
{
    if (!dataSistemaCusto || !dataEntrada || *dataSistemaCusto <= *dataEntrada) return std::nullopt;
    return Recusa(u"Data de Entrada menor que a Data do Sistema de Custo!!!"_s, QMessageBox::Warning);
}

std::optional<frame::Recusa> PermissaoDistribuicaoNota(AcaoDistribuicao acao, const DireitosDistribuicao& d,
                                                       const QList<TituloDistribuicao>& titulos)
{
    const QString palavra = acao == AcaoDistribuicao::Alterar ? u"alterar"_s : u"excluir"_s;
    if (d.permiteExcluirDistribFin.isNull() || d.permiteExcluirDistribFin.toInt() == 0)
        return Recusa(u"Usuário não possui permissão para "_s + palavra + u" a Distribuição Financeira !"_s,
                      QMessageBox::Information);
    if (d.aprovacaoPagamento != 1 || d.alterarDistribuicao.isNull() || d.alterarDistribuicao.toInt() != 0)
        return std::nullopt;
    for (const TituloDistribuicao& t : titulos) {
        if (Aprovado(t))
            return Recusa(u"Usuário não possui permissão para "_s + palavra
                              + u" a Distribuição Financeira de Títulos Aprovados ou Vistados !"_s,
                          QMessageBox::Information);
    }
    return std::nullopt;
}

const std::array<ChecagemLinhaDistribuicao, 6>& ChecagensLinhaDistribuicao()
{
    static const std::array<ChecagemLinhaDistribuicao, 6> tabela{{
        {"Permissao", &ConferePermissao},
        {"GrupoEmpenho", &ConfereGrupoEmpenho},
        {"Conta", &ConfereConta},
        {"ObjetoDaConta", &ConfereObjetoDaConta},
        {"CentroCusto", &ConfereCentroCusto},
        {"EmpenhoFinanceiro", &ConfereEmpenhoFinanceiro},
    }};
    return tabela;
}

ResultadoLinhaDistribuicao ConfereLinhaDistribuicao(const FatosLinhaDistribuicao& f)
{
    for (const ChecagemLinhaDistribuicao& c : ChecagensLinhaDistribuicao()) {
        if (auto r = c.confere(f)) return {std::move(r), QString::fromLatin1(c.nome)};
    }
    return {};
}

namespace {
bool ForaDoSistemaCusto(const EstadoDistribuicaoNota& e)
{
    return !e.dataSistemaCusto || !e.dataEntrada || *e.dataSistemaCusto > *e.dataEntrada;
}
} // namespace

bool NotaDistribuida(const EstadoDistribuicaoNota& e)
{
    return ForaDoSistemaCusto(e) || e.aDistribuir == platform::Currency();
}

std::optional<BotoesTitulosDistribuicao> BotoesTitulosPelaDistribuicao(const EstadoDistribuicaoNota& e)
{
    if (ForaDoSistemaCusto(e)) return std::nullopt;
    BotoesTitulosDistribuicao b;
    if (!NotaDistribuida(e)) return b; // no payable before the distribution is complete
    const bool semCredito = e.creditoIcmsAtivoPermanente == 0;
    if (e.situacao != u"F"_s && e.obrigatorioTituloPagar != 2) {
        b.adiciona = b.modifica = b.exclui = semCredito;
    } else {
        b.modifica = semCredito;
    }
    return b;
}

int AlturaGrupoDistribuicao(const MedidasGrupoDistribuicao& m)
{
    // Room for the grid's header, footer and n lines with the panels around them.
    const auto comLinhas = [&m](int n) {
        return m.cabecalho + m.painelInferior + m.painelSuperior + m.moldura + n * m.linha;
    };
    const int altura = m.linhas <= 0 ? m.alturaAba / 2 : comLinhas(std::min(m.linhas, 10));
    // Never less than one line's room: a grid squeezed below its header and footer shows nothing.
    return std::max({altura, 115, comLinhas(1)});
}

} // namespace tulva::entry_notes::detail
