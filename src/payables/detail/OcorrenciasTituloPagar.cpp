// A payable's occurrences: the list's statement, the type, the complement table and the checks.
#include "payables/detail/OcorrenciasTituloPagar.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Query.h"

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

namespace {

bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

frame::Recusa erro(const QString& texto, const QString& campo = {})
{
    return {texto, {}, campo, QMessageBox::Critical};
}

const char* const kSqlHistorico = R"(
    SELECT /*PRG# 4044*/ h.*, o.descricao AS descricao_ocorrencia, o.campo_modificacao,
           left(h.observacao, 250) AS observacao_mostrar, l.id_ocorrencia_logistica
      FROM tulva_fin.historico_ocorrencia h
      LEFT JOIN tulva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
      LEFT JOIN tulva_fin.ocorrencia_logistica l ON l.id_historico_ocorrencia = h.id_historico_ocorrencia
     WHERE h.sequencial_titulo_pagar = :chave
     ORDER BY h.data_criacao, h.id_historico_ocorrencia)";

const char* const kSqlTitulo = R"(
    SELECT /*PRG# 4043*/ t.*, e.codigo_especie,
           tulva_fin_pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(current_date AS timestamp)) AS valor_liquido,
           tulva_fin_pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(current_date AS timestamp)) AS valor_atualizado
      FROM tulva_fin.titulo_pagar t
      LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
     WHERE t.sequencial_titulo_pagar = :chave)";

} // namespace

QString SqlHistoricoOcorrencia() { return QString::fromUtf8(kSqlHistorico); }
QString SqlTituloOcorrencia() { return QString::fromUtf8(kSqlTitulo); }

platform::UpdateSql* CriaUpdHistoricoOcorrencia(QObject* dono)
{
    auto* upd = new platform::UpdateSql(dono);
    upd->setObjectName(u"Upd_HistoricoOcorrencia"_s);
    upd->insertSql = uR"(
        INSERT INTO tulva_fin.historico_ocorrencia /*PRG# 4044*/
               (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao,
                data_criacao)
        VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,
                :OBSERVACAO, :DATA_CRIACAO))"_s;
    upd->modifySql = uR"(
        UPDATE tulva_fin.historico_ocorrencia /*PRG# 4044*/
           SET id_ocorrencia_pagar = :ID_OCORRENCIA_PAGAR, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, data = :DATA,
               usuario = :USUARIO, complemento = :COMPLEMENTO, observacao = :OBSERVACAO
         WHERE id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA)"_s;
    upd->deleteSql =
        u"DELETE FROM tulva_fin.historico_ocorrencia /*PRG# 4044*/ WHERE id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA"_s;
    return upd;
}

TipoOcorrencia LeTipoOcorrencia(platform::Connection& banco, const QVariant& codigo)
{
    TipoOcorrencia t;
    bool numero = false;
    const double id = codigo.toString().trimmed().toDouble(&numero);
    if (!numero) return t; // a typed text names no type
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG# 4044*/ o.descricao, upper(trim(o.tipo_complemento)), coalesce(o.complemento, 0),
               upper(trim(o.campo_modificacao)), coalesce(o.atualiza_titulo, 0),
               tulva_fin_pkg_ocorrencia_pagar.permissao_usuario(o.id_ocorrencia_pagar)
          FROM tulva_fin.ocorrencia_pagar o
         WHERE o.id_ocorrencia_pagar = :codigo)"_s,
                                          {{u"codigo"_s, id}});
    if (r.rowCount() == 0) return t;
    t.encontrado = true;
    t.descricao = r.value(0, 0).toString();
    t.tipoComplemento = r.value(0, 1).toString();
    t.complemento = r.value(0, 2).toInt();
    t.campoModificacao = r.value(0, 3).toString();
    t.atualizaTitulo = r.value(0, 4).toInt();
    t.permissao = r.value(0, 5).toInt();
    return t;
}

QString TextoSemPermissaoOcorrencia(const QString& usuario, const QString& descricao)
{
    return u"Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: \"%2\".  Por favor, verifique!"_s.arg(
        usuario, descricao);
}

ComplementoOcorrencia ComplementoDoTipo(const QString& tipoComplemento, int complemento, const QString& campoModificacao)
{
    ComplementoOcorrencia c;
    if (complemento != 1) {
        c.preenche = PreencheComplemento::Ponto;
        c.habilitado = false;
        c.cor = CorComplemento::Menu;
        return c;
    }
    const QString tipo = tipoComplemento.trimmed().toUpper();
    if (tipo == u"D") {
        c.mascara = u"99/99/0000"_s;
        c.semSeparadores = true;
    } else if (tipo == u"C") {
        const QString campo = campoModificacao.trimmed().toUpper();
        if (campo == u"U") c.preenche = PreencheComplemento::NumeroTitulo;
        else if (campo == u"R") c.preenche = PreencheComplemento::NumeroTituloBanco;
        else if (campo == u"G") {
            c.preenche = PreencheComplemento::Ponto;
            c.habilitado = false;
            c.cor = CorComplemento::FaceBotao;
        }
    } else if (tipo == u"V") {
        c.preenche = PreencheComplemento::Ponto;
        c.habilitado = false;
    }
    return c;
}

QString ComplementoDigitado(const ComplementoOcorrencia& regra, const QString& texto)
{
    if (!regra.semSeparadores) return texto;
    QString digitos;
    for (const QChar ch : texto)
        if (ch.isDigit()) digitos += ch;
    return digitos;
}

std::optional<frame::Recusa> ChecaGravacaoOcorrencia(platform::Connection& banco, const QVariant& codigo, const QVariant& complemento)
{
    const TipoOcorrencia tipo = LeTipoOcorrencia(banco, codigo);
    if (tipo.encontrado && tipo.permissao == 0)
        return erro(TextoSemPermissaoOcorrencia(frame::UsuarioBanco(banco), tipo.descricao), u"DBEdit1"_s);
    // A row without a registered type would be stored with no kind at all.
    if (!tipo.encontrado) return erro(u"Ocorrência não cadastrada! Por favor, verifique!"_s, u"DBEdit1"_s);
    if (vazio(complemento)) return frame::Recusa{u"Por Favor informe o Complemento!"_s, {}, u"DBEdit1"_s, QMessageBox::Warning};
    return std::nullopt;
}

LinhaOcorrencia LinhaDaOcorrencia(const platform::Dataset& o)
{
    const auto v = [&](const char* c) {
        const platform::Field* f = o.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    LinhaOcorrencia l;
    l.codigo = v("ID_OCORRENCIA_PAGAR");
    l.titulo = v("SEQUENCIAL_TITULO_PAGAR");
    l.notaEntrada = v("SEQUENCIAL_NOTA_ENTRADA");
    l.origem = v("ORIGEM").toString();
    l.observacao = v("OBSERVACAO").toString();
    l.dataCriacao = v("DATA_CRIACAO").toDateTime();
    l.id = v("ID_HISTORICO_OCORRENCIA").toDouble();
    l.ocorrenciaLogistica = v("ID_OCORRENCIA_LOGISTICA");
    return l;
}

bool ExclusaoNaOrdem(bool instrucao, const std::optional<MarcaOcorrencia>& ultima, const MarcaOcorrencia& desta)
{
    if (!instrucao || !ultima) return true;
    return ultima->dataCriacao == desta.dataCriacao && ultima->id == desta.id;
}

std::optional<frame::Recusa> ChecaExclusaoOcorrencia(platform::Connection& banco, const LinhaOcorrencia& linha)
{
    if (!vazio(linha.notaEntrada) && linha.origem == u"A" && linha.observacao.left(5) == u"(CVF)")
        return erro(u"Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                    "Por favor verifique."_s);
    if (LeTipoOcorrencia(banco, linha.codigo).atualizaTitulo == 1) {
        const platform::Result r = banco.exec(uR"(
            SELECT /*PRG# 4044*/ h.data_criacao, h.id_historico_ocorrencia FROM tulva_fin.historico_ocorrencia h
              JOIN tulva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
             WHERE h.sequencial_titulo_pagar = :titulo AND o.atualiza_titulo = 1 AND h.data_criacao IS NOT NULL
             ORDER BY h.data_criacao DESC, h.id_historico_ocorrencia DESC LIMIT 1)"_s,
                                              {{u"titulo"_s, linha.titulo}});
        const std::optional<MarcaOcorrencia> ultima =
            r.rowCount() == 0 ? std::nullopt
                              : std::optional<MarcaOcorrencia>(MarcaOcorrencia{r.value(0, 0).toDateTime(), r.value(0, 1).toDouble()});
        if (!ExclusaoNaOrdem(true, ultima, {linha.dataCriacao, linha.id}))
            return erro(u"Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                        "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."_s);
    }
    return std::nullopt;
}

std::optional<frame::Recusa> ChecaDireitoExclusaoOcorrencia(platform::Connection& banco, const LinhaOcorrencia& linha)
{
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG# 4044*/
               (SELECT f.permite_excluir_ocorrencia FROM tulva_rh.funcionario f
                 WHERE upper(trim(f.username)) = tulva.usuario_banco() LIMIT 1),
               tulva_fin_pkg_ocorrencia_pagar.permissao_usuario(CAST(:codigo AS numeric)))"_s,
                                          {{u"codigo"_s, linha.codigo}});
    const auto informacao = [](const QString& texto) { return frame::Recusa{texto, {}, {}, QMessageBox::Information}; };
    if (r.value(0, 0).toInt() != 1) return informacao(u"Usuário não possui permissão para excluir a Ocorrência !"_s);
    if (r.value(0, 1).toInt() == 0)
        return erro(u"Operação não permitida! Usuário: \"%1\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"_s.arg(
            frame::UsuarioBanco(banco)));
    return std::nullopt;
}

std::optional<frame::Recusa> RecusaLogistica(const LinhaOcorrencia& linha)
{
    if (linha.ocorrenciaLogistica.toDouble() > 0)
        return frame::Recusa{u"Operação não permitida! A Ocorrência pertence a Ocorrência de Logística ("_s
                          + QString::number(linha.ocorrenciaLogistica.toLongLong())
                          + u"). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."_s, {}, {}, QMessageBox::Information};
    return std::nullopt;
}

TabelaControles TravasAposOcorrencia(const QString& origem, bool notaEntradaAberta)
{
    TabelaControles t;
    if (notaEntradaAberta) return t;
    for (const char* n : {nomes::Origem, nomes::Empresa, nomes::B_Empresa, nomes::Especie, nomes::B_Especie, nomes::Numero,
                          nomes::VencimentoOriginal, nomes::Vencimento, nomes::Moeda, nomes::B_Indice, nomes::Valor,
                          nomes::Fornecedor, nomes::B_Fornecedor})
        t[QString::fromLatin1(n)].habilitado = false;
    t[QString::fromLatin1(nomes::TS_NotaEntrada)].visivel = origem == u"M" || origem == u"T" || origem == u"A";
    return t;
}

} // namespace tulva::payables::detail
