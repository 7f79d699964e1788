// The rules of a title's collection instructions: the type, the complement box and the checks.
#include "receivables/RegrasInstrucao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Field.h"

namespace tulva::receivables {

namespace {

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

const QString kDevolucaoFinanceira = QStringLiteral(
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para "
    "efetuar a manutenção da instrução.");

Recusa erro(const QString& texto) { return {platform::MessageKind::Erro, texto, {}}; }
Recusa informacao(const QString& texto, const QString& titulo = {}) { return {platform::MessageKind::Informacao, texto, titulo}; }

} // namespace

TipoInstrucao LeTipoInstrucao(platform::Connection& banco, const QVariant& codigo, bool somenteVisiveis)
{
    TipoInstrucao t;
    bool numero = false;
    codigo.toString().trimmed().toDouble(&numero);
    if (!numero) return t; // a typed text names no type
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 4050*/ c.descricao, c.tipo_complemento, upper(c.campo_modificacao), c.tipo_modificacao,
               coalesce(c.complemento, 0), tulva_fin_pkg_instrucao_cobranca.permissao_usuario(c.codigo_instrucao_cobranca),
               coalesce(c.atualiza_titulo, 0), coalesce(c.necessita_aprovacao, 0)
          FROM tulva_fin.instrucao_cobranca c
         WHERE c.codigo_instrucao_cobranca = :codigo
           AND (:visiveis = 0 OR c.visivel_titulo_receber = 1))"),
                                          {{QStringLiteral("codigo"), codigo.toString().trimmed()},
                                           {QStringLiteral("visiveis"), somenteVisiveis ? 1 : 0}});
    if (r.rowCount() == 0) return t;
    t.encontrado = true;
    t.descricao = r.value(0, 0).toString();
    t.tipoComplemento = r.value(0, 1).toString().trimmed().toUpper();
    t.campoModificacao = r.value(0, 2).toString().trimmed();
    t.tipoModificacao = r.value(0, 3).toString().trimmed();
    t.complemento = r.value(0, 4).toInt();
    t.permissao = r.value(0, 5).toInt();
    t.atualizaTitulo = r.value(0, 6).toInt();
    t.necessitaAprovacao = r.value(0, 7).toInt();
    return t;
}

QString TextoSemPermissaoInstrucao(const QString& usuario, const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: \"%2\".  Por favor, verifique")
        .arg(usuario, descricao);
}

ComplementoInstrucao ComplementoDoTipo(const TipoInstrucao& tipo)
{
    ComplementoInstrucao c;
    if (tipo.complemento != 1) {
        c.valor = QStringLiteral(".");
        return c;
    }
    c.habilitado = true;
    c.somenteLeitura = false;
    if (tipo.tipoComplemento == u"D") {
        c.mascara = QStringLiteral("99/99/9999");
    } else if (tipo.tipoComplemento == u"V") {
        c.valor = QStringLiteral(".");
        c.somenteLeitura = true;
    }
    return c;
}

std::optional<Recusa> ChecaGravacaoInstrucao(platform::Connection& banco, const LinhaInstrucao& linha,
                                             bool complementoAberto, bool& codigoVazio)
{
    codigoVazio = vazio(linha.codigo);
    if (codigoVazio) return erro(QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
    const TipoInstrucao tipo = LeTipoInstrucao(banco, linha.codigo, false);
    if (tipo.permissao == 0)
        return informacao(TextoSemPermissaoInstrucao(frame::UsuarioBanco(banco), tipo.descricao));
    if (tipo.campoModificacao == u"I")
        return informacao(QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a "
                                         "partir do programa específico para inclusão de instruções -> \"Cadastro de Instruções\""),
                          QStringLiteral(".:: Atenção ::."));
    if (!vazio(linha.boletimDevolucao)) return erro(kDevolucaoFinanceira);
    // A date box shows its mask's separators when nothing was typed.
    QString complemento = linha.complemento.toString();
    complemento.remove(u'/');
    if (complementoAberto && complemento.trimmed().isEmpty())
        return erro(QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
    return std::nullopt;
}

std::optional<Recusa> ChecaExclusaoInstrucao(platform::Connection& banco, const LinhaInstrucao& linha)
{
    if (LeTipoInstrucao(banco, linha.codigo, false).atualizaTitulo == 1) {
        const QVariant ultima = banco.scalar(QStringLiteral(R"(
            SELECT /*PRG# 4050*/ max(i.data_criacao) FROM tulva_fin.instrucao_titulo i
              JOIN tulva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
             WHERE i.sequencial_titulo_receber = :titulo AND c.atualiza_titulo = 1)"),
                                             {{QStringLiteral("titulo"), linha.titulo}});
        if (!platform::isNull(ultima) && ultima.toDateTime() != linha.dataCriacao)
            return erro(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                                       "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
                                       "a primeira a ser excluída."));
    }
    if (!vazio(linha.boletimDevolucao)) return erro(kDevolucaoFinanceira);
    return std::nullopt;
}

std::optional<Recusa> ChecaDireitoExclusaoInstrucao(platform::Connection& banco, const QVariant& codigo)
{
    if (frame::PermissaoFuncionario(banco, QStringLiteral("PERMITE_EXCLUIR_INSTRUCOES")).toInt() != 1)
        return informacao(QStringLiteral("Usuário não possui permissão para excluir a Instrução !"));
    if (LeTipoInstrucao(banco, codigo, false).permissao == 0)
        return informacao(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança.  Por favor, verifique!")
                              .arg(frame::UsuarioBanco(banco)));
    return std::nullopt;
}

bool PodeModificarInstrucao(bool haLinhas, int aprovacaoPagamento, int necessitaAprovacao, const QString& situacaoAprovacao)
{
    if (!haLinhas) return false;
    if (aprovacaoPagamento == 0) return true;
    return !(necessitaAprovacao == 1 && situacaoAprovacao == u"A");
}

bool PodeExcluirInstrucao(bool haLinhas, const QVariant& numeroRemessa, const QVariant& sequencialRetorno, bool consulta)
{
    return haLinhas && vazio(numeroRemessa) && vazio(sequencialRetorno) && !consulta;
}

} // namespace tulva::receivables
