// A document model's rows: its parameters and their editors' places, its queries, its visibility.
#include "fiscal_docs/models/ParametrosModelo.h"

#include "frame/Rotinas.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::fiscal_docs::models {

using platform::Connection;

TipoParametro TipoDoParametro(const QString& tipo)
{
    // Upper-casing covers accented letters, so "numérico" is a number, but "NUMERICO" without the
    // accent matches nothing and becomes Outro.
    const QString t = tipo.trimmed().toUpper();
    if (t == u"CARACTER") return TipoParametro::Texto;
    if (t == u"NUMÉRICO") return TipoParametro::Numero;
    if (t == u"DATA") return TipoParametro::Data;
    if (t == u"LISTA DE VALORES") return TipoParametro::Lista;
    return TipoParametro::Outro;
}

// A text, a list and a date on a screen 768 high: the tops are 25, 50 and 100, the box grows from
// 25 through 50 and 103 to 128, and the window from 145 through 170 and 223 to 248, below its
// limit of 698.
DisposicaoParametros DispoeParametros(const QList<ParametroModelo>& parametros, int alturaTela)
{
    DisposicaoParametros d;
    d.alturaCaixa = kAlturaCaixaVazia;
    d.alturaJanela = kAlturaJanelaVazia;
    const int limite = alturaTela - 70;
    auto cresce = [&](int pixels) {
        d.alturaCaixa += pixels;
        // A step that would pass the limit is left out whole, not cut to fit. With a limit of 698,
        // 22 plain rows bring the window to 695; the 23rd leaves it there while the box goes on to
        // 600.
        if (d.alturaJanela + pixels <= limite) d.alturaJanela += pixels;
    };
    int posicao = 0;
    for (const ParametroModelo& p : parametros) {
        const TipoParametro tipo = TipoDoParametro(p.tipo);
        cresce(25);
        LinhaParametro linha;
        linha.topo = posicao + 25;
        linha.largura = p.tamanho;
        const bool edita = tipo == TipoParametro::Texto || tipo == TipoParametro::Numero;
        linha.botao = p.pesquisa && (edita || tipo == TipoParametro::Lista);
        linha.descricao = p.pesquisa && edita;
        if (tipo == TipoParametro::Lista) {
            linha.altura = 50;
            cresce(28);
            posicao += 50;
        } else {
            posicao += 25;
        }
        // Every parameter gets its entry, even one of type Outro, because CriaParametros walks
        // both lists with the same index.
        d.linhas.append(linha);
    }
    return d;
}

QString NomeArquivoModelo(const QString& nomeArquivo)
{
    const QString nome = nomeArquivo.trimmed();
    // The name is later joined to the user's private folder, so it must not lead out of it. A
    // leading dot is refused as well, and so is ".." inside a name, as in "carta..odt". Outer
    // spaces are cut off first and do not count.
    if (nome.isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(u':') || nome.contains(u"..")
        || nome.startsWith(u'.'))
        throw platform::Error(QStringLiteral("Nome de arquivo do modelo inválido: \"%1\". Informe só o nome do arquivo, sem pastas.")
                                  .arg(nomeArquivo));
    return nome;
}

std::optional<QString> DescricaoModeloVisivel(Connection& banco, qint64 id)
{
    // EXISTS keeps the result to one row however often the user is listed in the group. A model
    // whose folder row does not exist gives nothing either. A visible model with an empty
    // description still gives a value, an empty string, so callers have to test the optional and
    // not the text.
    auto r = banco.exec(R"(
        SELECT m.descricao
          FROM tulva.modelo_documento m
          JOIN tulva.grupo_documento_pasta p ON p.id_grupo_documento_pasta = m.id_grupo_documento_pasta
         WHERE m.id_modelo_documento = :id
           AND EXISTS (SELECT 1 FROM tulva.grupo_documento_usuario u
                        WHERE u.id_grupo_documento = p.id_grupo_documento
                          AND upper(trim(u.usuario)) = :usuario))",
                        {{"id", id}, {"usuario", frame::UsuarioBanco(banco).trimmed().toUpper()}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0).toString();
}

std::optional<ModeloDocumento> LeModelo(Connection& banco, qint64 id)
{
    // The user's groups are not looked at here; Produz asks DescricaoModeloVisivel before it calls
    // this.
    auto r = banco.exec(R"(
        SELECT id_modelo_documento, descricao, tipo, nome_arquivo, modelo
          FROM tulva.modelo_documento
         WHERE id_modelo_documento = :id)", {{"id", id}});
    if (r.rowCount() == 0) return std::nullopt;
    return ModeloDocumento{id, r.value(0, 1).toString(), r.value(0, 2).toString(), r.value(0, 3).toString(),
                           r.value(0, 4).toByteArray()};
}

QList<ParametroModelo> ParametrosModelo(Connection& banco, qint64 id, bool visiveis)
{
    auto r = banco.exec(R"(
        SELECT nome, label, tipo, valor_default, coalesce(tamanho, 0), coalesce(ordem, 0),
               coalesce(pesquisa_descricao, 0), coalesce(parametro_interno, 0)
          FROM tulva.modelo_documento_parametro
         WHERE id_modelo_documento = :id
           AND (:todos = 1 OR coalesce(parametro_interno, 0) = 0)
         ORDER BY ordem, nome)", {{"id", id}, {"todos", visiveis ? 0 : 1}});
    QList<ParametroModelo> out;
    // The name is trimmed because it becomes the editor's object name and is compared with the
    // query's parameter names without further trimming. A flag is set only by 1; Null and other
    // numbers leave it off.
    for (int i = 0; i < r.rowCount(); ++i)
        out.append({r.value(i, 0).toString().trimmed(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                    r.value(i, 3).toString(), static_cast<int>(platform::valueOrZero(r.value(i, 4))),
                    static_cast<int>(platform::valueOrZero(r.value(i, 5))), platform::valueOrZero(r.value(i, 6)) == 1,
                    platform::valueOrZero(r.value(i, 7)) == 1});
    return out;
}

QList<ConsultaModelo> ConsultasDados(Connection& banco, qint64 id)
{
    // Rows with PESQUISA set are lookups, not data, and stay out. Top-level queries come first,
    // the others by their master's id: with 8 on top, 3 under 8 and 7 under 3, the order is 8, 7,
    // 3. A caller that needs every master in place has to make a second pass, as CriaFontesDados
    // does.
    auto r = banco.exec(R"(
        SELECT id_modelo_documento_query, nome, comando_sql, coalesce(id_query_master, 0)
          FROM tulva.modelo_documento_query
         WHERE id_modelo_documento = :id
           AND coalesce(pesquisa, 0) = 0
         ORDER BY coalesce(id_query_master, 0), id_modelo_documento_query)", {{"id", id}});
    QList<ConsultaModelo> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.append({static_cast<qint64>(platform::valueOrZero(r.value(i, 0))), r.value(i, 1).toString().trimmed(),
                    r.value(i, 2).toString(), static_cast<qint64>(platform::valueOrZero(r.value(i, 3)))});
    return out;
}

QString SqlPesquisaParametro(Connection& banco, qint64 id, const QString& nome)
{
    auto r = banco.exec(R"(
        SELECT q.comando_sql
          FROM tulva.modelo_documento_parametro p
          JOIN tulva.modelo_documento_query q ON q.id_modelo_documento_query = p.id_modelo_documento_query
         WHERE p.id_modelo_documento = :id
           AND upper(p.nome) = upper(:nome))", {{"id", id}, {"nome", nome}});
    // The text is empty both when the parameter does not exist and when it has no lookup query,
    // since the join drops such a row.
    return r.rowCount() ? r.value(0, 0).toString() : QString();
}

} // namespace tulva::fiscal_docs::models
