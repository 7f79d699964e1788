// The customer occurrences: the one statement that writes them, for the order road and the batch checks.
#include "frame/OcorrenciaCliente.h"

namespace tulva::frame {

RegistroOcorrenciaCliente::RegistroOcorrenciaCliente(platform::Connection& banco)
    : insere_(banco.prepare(QStringLiteral(R"(
        INSERT INTO tulva_fin.ocorrencia_cliente
               (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta, tipo_ocorrencia, historico,
                data_criacao, usuario, nome_arquivo, arquivo)
        VALUES (nextval('tulva_fin.sq_ocorrencia_cliente'), :cliente, localtimestamp(0), :tipo_consulta, 0, :historico,
                localtimestamp(0), tulva.usuario_banco(), :nome_arquivo, :arquivo))")))
{
}

RegistroOcorrenciaCliente::~RegistroOcorrenciaCliente() = default;

void RegistroOcorrenciaCliente::registra(const OcorrenciaCliente& o)
{
    const QVariant semTexto(QMetaType(QMetaType::QString));
    insere_->execute({{QStringLiteral("cliente"), o.codigoCliente},
                      {QStringLiteral("tipo_consulta"), o.tipoConsulta},
                      {QStringLiteral("historico"), o.historico},
                      {QStringLiteral("nome_arquivo"), !o.nomeArquivo.isValid() ? semTexto : o.nomeArquivo},
                      {QStringLiteral("arquivo"), !o.arquivo.isValid() ? semTexto : o.arquivo}});
}

void RegistraOcorrenciaCliente(platform::Connection& banco, const QString& historico, const QVariant& codigoCliente)
{
    RegistroOcorrenciaCliente(banco).registra({codigoCliente, historico});
}

} // namespace tulva::frame
