// The attachments of an entry note and of the titles that pay it: the list's text, the reading of
// one attachment's file and its opening.
#include "entry_notes/base/AnexosNotaEntrada.h"

#include "frame/Arquivos.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>

namespace tulva::entry_notes {

using namespace Qt::StringLiterals;

namespace {

// A title's attachment joins once however many of the sources name the title (UNION, not
// UNION ALL, over the title sources).
const char* const Q_NotaEntradaAnexos = R"(
    SELECT /*PRG #1754*/ 'N'::varchar AS tipo, 'Nota Entrada'::varchar AS origem, a.descricao, a.nome_arquivo,
           a.id_nota_entrada_anexos, a.sequencial_nota_entrada, a.id_nota_entrada_anexos AS id_anexo
      FROM tulva_mat.nota_entrada_anexos a
     WHERE a.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
    UNION ALL
    SELECT 'T', 'Título - ' || t.numero_titulo, ta.descricao, ta.nome_arquivo, NULL, NULL, ta.id_titulo_pagar_anexos
      FROM tulva_fin.titulo_pagar_anexos ta
      JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = ta.sequencial_titulo_pagar
     WHERE t.sequencial_titulo_pagar IN (
             SELECT t1.sequencial_titulo_pagar
               FROM tulva_fin.titulo_pagar t1
              WHERE t1.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
                AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v
                                 WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
                AND NOT EXISTS (SELECT 1 FROM tulva_pec.acerto_forma_pagamento f
                                 WHERE f.sequencial_titulo_pagar = t1.sequencial_titulo_pagar)
             UNION
             SELECT v.sequencial_titulo_pagar
               FROM tulva_mat.vencimentos_nota v
              WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
             UNION
             SELECT f.sequencial_titulo_pagar
               FROM tulva_pec.acerto_nota_fiscal n
               JOIN tulva_pec.acerto a ON a.id_acerto = n.id_acerto
               JOIN tulva_pec.acerto_forma_pagamento f ON f.id_acerto = a.id_acerto
              WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
     ORDER BY 1, 7)";

bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

std::optional<frame::Recusa> ChecaGravacaoAnexo(const QVariant& nomeArquivo, const QVariant& descricao)
{
    if (vazio(nomeArquivo))
        return frame::Recusa{u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."_s, {}, u"edtArquivo"_s,
                             QMessageBox::Critical};
    if (vazio(descricao))
        return frame::Recusa{u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."_s, {},
                             u"edtDescricao"_s, QMessageBox::Critical};
    return std::nullopt;
}

QByteArray LeArquivoEscolhido(const QString& caminho)
{
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        throw platform::Error(u"Não foi possível ler o arquivo %1: %2"_s.arg(caminho, f.errorString()));
    QByteArray conteudo = f.readAll();
    if (f.error() != QFileDevice::NoError) throw platform::Error(u"Não foi possível ler o arquivo %1: %2"_s.arg(caminho, f.errorString()));
    return conteudo;
}

void GravaArquivoAnexoNota(platform::Connection& banco, const QVariant& idAnexo, const QByteArray& conteudo)
{
    banco.execute(u"UPDATE tulva_mat.nota_entrada_anexos SET arquivo = :arquivo WHERE id_nota_entrada_anexos = :id"_s,
                  {{u"arquivo"_s, conteudo}, {u"id"_s, idAnexo}});
}

QString SqlNotaEntradaAnexos() { return QString::fromUtf8(Q_NotaEntradaAnexos); }

ArquivoAnexo LeArquivoAnexo(platform::Connection& banco, const QString& tipo, const QVariant& idAnexo)
{
    const QString sql = tipo == u"N"_s
        ? u"SELECT nome_arquivo, arquivo FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :id"_s
        : u"SELECT nome_arquivo, arquivo FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :id"_s;
    const platform::Result r = banco.exec(sql, {{u"id"_s, idAnexo}});
    if (r.rowCount() == 0) throw platform::Error(u"O anexo %1 não existe mais."_s.arg(idAnexo.toString()));
    ArquivoAnexo a;
    a.nome = r.value(0, 0).toString();
    a.conteudo = r.value(0, 1).toByteArray();
    return a;
}

void AbreAnexo(platform::Connection& banco, const QString& tipo, const QVariant& idAnexo)
{
    const ArquivoAnexo a = LeArquivoAnexo(banco, tipo, idAnexo);
    const frame::DocumentoAberto d = frame::AbreDocumentoGravado(a.nome, a.conteudo);
    if (d.aberto) return;
    if (frame::ArquivoExecutavel(d.arquivo, a.conteudo))
        platform::Messages::aviso(u"O arquivo é um programa e não foi aberto. Ele foi gravado em %1."_s.arg(d.arquivo));
    else
        throw platform::Error(u"Não foi possível abrir o arquivo %1."_s.arg(d.arquivo));
}

} // namespace tulva::entry_notes
