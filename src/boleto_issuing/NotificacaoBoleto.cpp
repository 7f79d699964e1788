// The payer's e-mail notice of a generated boleto, queued for the system's mail program.
#include "boleto_issuing/NotificacaoBoleto.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Notificacoes.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"

#include <QColor>
#include <QFileInfo>

namespace tulva::boleto_issuing {

namespace {

// Whether the title's company sends boleto e-mails.
const char* const kSqlEnviaEmail = R"(
SELECT 1 FROM tulva_fin.titulo_receber tr
  JOIN tulva_fin.parametros p ON p.codigo_empresa = tr.codigo_empresa
 WHERE p.enviar_email_boleto = 1 AND tr.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER)";

// The notice's data: title, client, company, its parameters' automatic text and notification
// process, and the title's note. A title of several notes gives one row per note: the first note
// by key is used (a relation without note comes last). The company's parameters may be missing
// (the detail's e-mail window then leaves subject and message to the user).
const char* const kSqlDadosEmail = R"(
SELECT p.enviar_email_boleto, p.id_auto_texto, atxt.assunto, atxt.texto AS mensagem, pn.remetente_default,
       cl.id_entidade, cl.razao_social, cl.cpf_cnpj AS cliente_cnpj, pn.id_processo_notificacao,
       tr.codigo_empresa, tr.sequencial_titulo_receber, e.cgc AS empresa_cnpj, e.razao_social AS empresa_razao_social,
       e.endereco AS empresa_endereco, e.cep AS empresa_cep, e.uf AS empresa_uf, e.cidade AS empresa_cidade,
       ns.nota_saida, tr.data_vencimento
  FROM tulva_fin.titulo_receber tr
  JOIN tulva_fin.cliente cl ON cl.codigo_cliente = tr.codigo_cliente
  LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = tr.codigo_empresa
  JOIN tulva_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
  LEFT JOIN tulva.auto_texto atxt ON atxt.id_auto_texto = p.id_auto_texto
  LEFT JOIN tulva.processo_notificacao pn ON pn.id_processo_notificacao = atxt.id_processo_notificacao
  LEFT JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = tr.sequencial_titulo_receber
  LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
 WHERE tr.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY ns.sequencial_nota_saida NULLS LAST
 LIMIT 1)";

// The finance addresses of an entity.
const char* const kSqlEntidade = R"(
SELECT en.id_entidade AS codigo_entidade, en.nome, em.email, em.tipo_mail
  FROM tulva_ven.entidade en
  JOIN tulva_ven.entidade_email em ON em.id_entidade = en.id_entidade
 WHERE en.id_entidade = :ID_ENTIDADE AND em.tipo_mail = 'FI'
 ORDER BY em.email)";

// The authorised NF-e of the title, named in the missing-address warnings.
const char* const kSqlNFe = R"(
SELECT nf.numero_documento, nf.serie
  FROM tulva_fin.relacionamento_titulo_receber rt
  JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
  JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
 WHERE rt.sequencial_titulo_receber = CAST(:TITULO AS numeric) AND ns.situacao = 'I' AND nf.situacao = 'A'
 ORDER BY ns.sequencial_nota_saida
 LIMIT 1)";

// Shared by the log, the exception and the dialog in GerarNotificacaoEnvioBoleto; the last two put
// "ATENÇÃO! " in front of it.
const QString kSemParametros = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");

// The entity's tags of a notice, from its row of kSqlDadosEmail.
QList<frame::TTag> TagsAviso(const platform::Result& dados)
{
    // Reads row 0 without checking that it exists, so a caller must have ruled out an empty result
    // first, as both callers here do.
    const auto texto = [&dados](const char* coluna) { return platform::textOf(dados.value(0, QString::fromLatin1(coluna))); };
    QList<frame::TTag> tags;
    // Pairs a tag with its column in kSqlDadosEmail. The client's name comes from plain
    // razao_social, since the query renames only the company's to empresa_razao_social.
    const struct {
        const char* tag;
        const char* coluna;
    } colunas[] = {
        {"<EMPRESA_CNPJ>", "empresa_cnpj"},         {"<EMPRESA_RAZAO_SOCIAL>", "empresa_razao_social"},
        {"<EMPRESA_ENDERECO>", "empresa_endereco"}, {"<EMPRESA_CEP>", "empresa_cep"},
        {"<EMPRESA_UF>", "empresa_uf"},             {"<EMPRESA_CIDADE>", "empresa_cidade"},
        {"<CLIENTE_CNPJ>", "cliente_cnpj"},         {"<CLIENTE_RAZAO_SOCIAL>", "razao_social"},
    };
    for (const auto& t : colunas) tags.append({QString::fromLatin1(t.tag), texto(t.coluna)});
    // The client's account statement is not part of a boleto notice: its tags are emptied.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        tags.append({QString::fromLatin1(vazia), QString()});
    tags.append({QStringLiteral("<TITULO_DATA_VENCIMENTO>"), texto("data_vencimento")});
    // The note is left-joined, so nota_saida is NULL for a title without one; the tag is still
    // added to the list.
    tags.append({QStringLiteral("<TITULO_NUMERO_NOTA>"), texto("nota_saida")});
    return tags;
}

} // namespace

bool AvisoAceito(ResultadoAviso resultado)
{
    // In a run over several titles without an address, with a document manager active, the first
    // yields SemEnderecoAvisado and so false. The later ones yield SemEndereco and so true,
    // because the form's flag is set by then.
    return resultado != ResultadoAviso::SemEnderecoAvisado;
}

// Unlike GerarNotificacaoEnvioBoleto, this does not stop when the company's sending flag is off:
// the flag is handed back in enviarEmailBoleto for the caller to judge.
std::optional<DadosAvisoBoleto> LeDadosAvisoBoleto(platform::Connection& banco, double SequencialTitulo)
{
    const auto dados =
        banco.exec(QString::fromUtf8(kSqlDadosEmail), {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), SequencialTitulo}});
    if (dados.rowCount() == 0) return std::nullopt;
    const auto valor = [&dados](const char* coluna) { return dados.value(0, QString::fromLatin1(coluna)); };
    // Filled by position, so the order must follow the fields of DadosAvisoBoleto. All but the
    // last are QVariant, and two swapped values would compile without complaint.
    return DadosAvisoBoleto{valor("id_entidade"),      valor("razao_social"), valor("codigo_empresa"),
                            valor("enviar_email_boleto"), valor("id_processo_notificacao"), valor("remetente_default"),
                            valor("assunto"),          valor("mensagem"),     TagsAviso(dados)};
}

QString ListaEmailsEntidade(platform::Connection& banco, double entidade)
{
    const auto linhas = banco.exec(QString::fromUtf8(kSqlEntidade), {{QStringLiteral("ID_ENTIDADE"), entidade}});
    QStringList emails;
    for (int i = 0; i < linhas.rowCount(); ++i) emails.append(platform::textOf(linhas.value(i, QStringLiteral("email"))));
    // Two addresses give "first;second", one stands without a separator, and none gives an empty
    // string, which GerarNotificacaoEnvioBoleto takes as a missing recipient. Repeated addresses
    // are kept.
    return emails.join(u';');
}

// Passes two gates (the caller's wish, the company's flag), reads the title's row, builds the
// notification with its attachment, and only then checks the addresses to decide between queueing
// and warning.
ResultadoAviso GerarNotificacaoEnvioBoleto(TF_eDocImpressaoBoleto& form, double SequencialTitulo, const QString& Caminho,
                                          bool Enviar)
{
    // Tested before the connection is fetched, so an unwanted notice costs no query.
    if (!Enviar) return ResultadoAviso::NaoPedido;
    platform::Connection& banco = frame::Data_Base();
    const platform::Params titulo{{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), SequencialTitulo}};
    // The query joins parametros strictly, so a company without a parameters row also ends here,
    // silently, just like one whose flag is off.
    if (banco.exec(QString::fromUtf8(kSqlEnviaEmail), titulo).rowCount() == 0) return ResultadoAviso::NaoPedido;

    const auto dados = banco.exec(QString::fromUtf8(kSqlDadosEmail), titulo);
    // May be null. It selects the warning channel both for missing data just below and for missing
    // addresses at the end.
    const GerenciadorDocumentos* gerenciador = form.GerenciadorDocumentosAtivo;
    if (dados.rowCount() == 0) {
        // The three channels exclude one another, and an active document manager takes precedence
        // over the title-screen flag. Only the middle branch throws; after the log or the dialog
        // the function returns SemParametros normally.
        if (gerenciador)
            gerenciador->exibirLog(kSemParametros, Qt::red);
        else if (form.ImpressaoBoletoPelaTelaTituloReceber)
            throw platform::Error(QStringLiteral("ATENÇÃO! ") + kSemParametros);
        else
            platform::Messages::padrao(QStringLiteral("ATENÇÃO! ") + kSemParametros, QMessageBox::Warning);
        return ResultadoAviso::SemParametros;
    }
    const auto valor = [&dados](const char* coluna) { return dados.value(0, QString::fromLatin1(coluna)); };
    // A NULL id_entidade becomes 0 in the conversion and is looked up as that number.
    const QString destinatarios = ListaEmailsEntidade(banco, valor("id_entidade").toDouble());

    frame::TNotificacoes n;
    n.chave = SequencialTitulo;
    n.tabela = QStringLiteral("TULVA_FIN.TITULO_RECEBER");
    n.remetente = valor("remetente_default");
    n.destinatario = destinatarios;
    n.assunto = valor("assunto");
    n.mensagem = valor("mensagem");
    n.nome = valor("razao_social");
    n.codigoEmpresa = valor("codigo_empresa");
    n.idProcesso = valor("id_processo_notificacao");
    n.Entidade.idEntidade = valor("id_entidade");
    // Assigning replaces the whole list, so this must come before the attachment's tag is added
    // below.
    n.Entidade.ListaTags = TagsAviso(dados);

    // carregarBoleto is called only when no path was given. This happens before the address check,
    // so a notice that ends up not being queued has looked for its file too.
    const QString arquivo = Caminho.isEmpty() ? form.carregarBoleto(SequencialTitulo) : Caminho;
    // A missing file is no error: the notice goes on without an attachment, and the <LISTA_ANEXO>
    // tag is not added.
    if (!arquivo.isEmpty()) {
        frame::TAnexo anexo;
        // The name is the last part of the path: "/tmp/boletos/123.pdf" gives "123.pdf", while
        // caminhoArquivo keeps the whole path.
        anexo.nomeArquivo = QFileInfo(arquivo).fileName();
        anexo.caminhoArquivo = arquivo;
        anexo.tamanhoArquivo = frame::getTamanhoArquivoFormatado(arquivo);
        n.ListaAnexos.append(anexo);
        n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo.nomeArquivo);
    }

    // The sender depends on two left joins (automatic text, then its notification process) and can
    // be NULL. Trimming makes a sender of blanks count as missing; it serves this test only, as
    // n.remetente keeps the value as read.
    const QString remetente = platform::textOf(n.remetente).trimmed();
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty()) {
        QStringList erros;
        // The list holds this one notification. When queueing fails, the collected messages become
        // one exception text, one per line, so Enfileirado is returned only on success.
        if (!frame::notificar(banco, {n}, &erros)) throw platform::Error(erros.join(u'\n'));
        return ResultadoAviso::Enfileirado;
    }

    // Without sender or recipient nothing is queued. The document manager is told once per form,
    // naming the title's NF-e.
    if (form.AvisoNotificacaoExibido || !gerenciador) return ResultadoAviso::SemEndereco;
    // The title goes as plain digits because the default number format would turn 1234567 into
    // "1.23457e+06"; the query casts the text back to numeric.
    const auto nfe = banco.exec(QString::fromUtf8(kSqlNFe), {{QStringLiteral("TITULO"), QString::number(SequencialTitulo, 'f', 0)}});
    // A title without an authorised NF-e gives no row: number and series stay empty and the
    // warning is logged all the same.
    const QString numero = nfe.rowCount() ? platform::textOf(nfe.value(0, QStringLiteral("numero_documento"))) : QString();
    const QString serie = nfe.rowCount() ? platform::textOf(nfe.value(0, QStringLiteral("serie"))) : QString();
    // Two separate tests rather than an else, so a title lacking both sender and recipient logs
    // two lines.
    if (remetente.isEmpty())
        gerenciador->exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") +
                                   numero + QStringLiteral(" série ") + serie,
                               Qt::red);
    if (destinatarios.trimmed().isEmpty())
        gerenciador->exibirLog(QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                              "Entidade) para a NFe ") +
                                   numero + QStringLiteral(" série ") + serie,
                               Qt::red);
    // Set after both tests so that neither line suppresses the other. The next title without an
    // address on this form returns earlier, before the NF-e query.
    form.AvisoNotificacaoExibido = true;
    return ResultadoAviso::SemEnderecoAvisado;
}

} // namespace tulva::boleto_issuing
