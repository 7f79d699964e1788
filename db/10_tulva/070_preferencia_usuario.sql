-- Per-user form preferences: one INI-style text per user and form.
CREATE TABLE tulva.preferencia_usuario (
  username     varchar(128) NOT NULL,
  form         varchar(100) NOT NULL,
  preferencias text,
  CONSTRAINT preferencia_usuario_pk PRIMARY KEY (username, form)
);
